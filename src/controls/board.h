// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board.h: the board window's controls, created from one table in one loop.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control.h"

namespace worvane {

// The indices of a control array's members, first to last. The position formula counts from
// the first: that member sits at the row's left and top, each next one a step further on.
struct Indices {
    int first = Control::kNoIndex;
    int last = Control::kNoIndex;
};

// One row of the board's table: a single control, or a run of members of a control array. A
// member's position is left + leftStep * (index - indices.first), and the same for top, so a
// row reads like the designer's formula. Captions and looks are each either one for every
// member or one per member in index order.
struct ControlSpec {
    std::string_view name;
    Indices indices;  // none for a single control
    ControlKind kind = ControlKind::Label;
    std::string_view container;  // empty: the window
    std::vector<std::string_view> captions;
    double left = 0, leftStep = 0;
    double top = 0, topStep = 0;
    double width = 0, height = 0;
    std::vector<Look> looks;  // none: the toolkit's plain look
    bool visible = true;
    bool enabled = true;
    SpokenName spoken;
};

class Board {
  public:
    // Creates every control of the table, which lists them in the order in which they are laid
    // on the window: front to back among siblings, and every container before what it contains.
    // Controls never move in memory afterwards, so the window object can hold references to them.
    // Throws std::logic_error for a table that contradicts itself.
    explicit Board(const std::vector<ControlSpec>& table);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // All controls in table order.
    const std::deque<Control>& Controls() const { return controls_; }
    std::deque<Control>& Controls() { return controls_; }

    // nullptr when there is no such control; index is Control::kNoIndex for a single control.
    Control* Find(std::string_view name, int index = Control::kNoIndex);
    const Control* Find(std::string_view name, int index = Control::kNoIndex) const;
    bool IsArray(std::string_view name) const;

    // For binding the window object's named members; throw std::out_of_range when absent.
    Control& Single(std::string_view name);
    ControlArray Array(std::string_view name);

    // True when a click can reach the control: it and every container it sits in are visible
    // and enabled, as the toolkit decides for a real mouse.
    static bool Reachable(const Control& control);

  private:
    std::deque<Control> controls_;
};

}  // namespace worvane
