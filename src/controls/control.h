// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control.h: one control of the board as plain data, and an indexed group of them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace worvane {

// What a screen reader calls a control whose caption does not say it; empty words: its caption.
struct SpokenName {
    std::u32string_view words;
    bool numbered = false;  // an array member's index follows the words
    bool readout = false;   // shown to be read, not clicked: a score, a computer's letter
};

enum class ControlKind { Frame, TextBox, Button, OptionButton, CheckBox, ListBox, Label };

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct Font {
    std::string face;
    double points = 0;
    bool bold = false;
};

// How a control looks; fixed by the board's design, never changed while the game runs.
struct Look {
    std::optional<Colour> background;
    std::optional<Colour> foreground;  // text or caption colour
    std::optional<Font> font;          // none: the toolkit's default
    Text tooltip;
    bool locked = false;   // a text box the player cannot type into; it still receives clicks
    bool centred = false;  // text or caption centred
};

// Sizes and positions are twips, relative to the container's inside; fractions are kept because
// centring halves odd widths.
struct Control {
    static constexpr int kNoIndex = -1;

    std::string name;
    int index = kNoIndex;  // member index within its control array, or kNoIndex
    ControlKind kind = ControlKind::Label;
    Control* container = nullptr;  // nullptr: the window itself
    Look look;
    SpokenName spoken;
    // The row of the board's table the control was made from, which says what a click on it does.
    std::size_t row = 0;

    // State the game reads and writes.
    Text text;  // the text of a text box, the caption of anything else
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    bool checked = false;     // check box and option buttons
    std::vector<Text> items;  // list box entries

    bool InArray() const { return index != kNoIndex; }
    // "Text1(3)" or "Frame1": how the board and the transcripts name a control.
    std::string DisplayName() const;
};

// A control array: members share one handler, which receives the member's index.
class ControlArray {
  public:
    ControlArray() = default;
    ControlArray(int first, std::vector<Control*> members);

    int First() const { return first_; }
    int Last() const { return first_ + static_cast<int>(members_.size()) - 1; }
    bool Has(int index) const { return index >= First() && index <= Last(); }
    // Whether control is one of this array's members.
    bool Holds(const Control& control) const {
        return Has(control.index) &&
               members_[static_cast<std::size_t>(control.index - first_)] == &control;
    }

    // Throws std::out_of_range for an index outside the array, a programming error.
    Control& operator()(int index) const {
        if (!Has(index))
            ThrowOutOfRange(index);
        return *members_[static_cast<std::size_t>(index - first_)];
    }

  private:
    [[noreturn]] static void ThrowOutOfRange(int index);
    int first_ = 0;
    std::vector<Control*> members_;
};

}  // namespace worvane
