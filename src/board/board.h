// board.h: the board window's controls, created from one table in one loop.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "board/control.h"

namespace worvane {

// One row of the board's table: a single control, or a run of members of a control array that
// share their look. A member's position is left + leftStep * (index - origin), and the same for
// top, so a row reads like the designer's formula.
struct ControlSpec {
    std::string_view name;
    int first = Control::kNoIndex;  // index range; both kNoIndex for a single control
    int last = Control::kNoIndex;
    int origin = Control::kNoIndex;  // the index the position formula counts from
    ControlKind kind = ControlKind::Label;
    std::string_view container;              // empty: the window
    std::vector<std::string_view> captions;  // one for every member, or one per member in order
    double left = 0, leftStep = 0;
    double top = 0, topStep = 0;
    double width = 0, height = 0;
    Look look;
    bool visible = true;
    bool enabled = true;
};

// The board's table, in the order in which the controls are laid on the window: front to back
// among siblings, and every container before what it contains.
const std::vector<ControlSpec>& BoardTable();

class Board {
  public:
    // Creates every control of the table. Controls never move in memory afterwards, so the
    // window object can hold references to them.
    Board();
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
