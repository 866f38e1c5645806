// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control_names.cpp: screen-reader names for the board's controls, built from their names and
// indices.
#include "controls/control_names.h"

#include <string_view>

namespace worvane {

namespace {

struct NamedArray {
    std::string_view control;
    std::u32string_view name;  // the member's index follows it
};

// Letter boxes and guess boxes say which row they belong to and which letter they hold.
constexpr NamedArray kLetterRows[] = {
    {"Text1", U"Your letter "},           {"SwapLetters", U"Swap letter "},
    {"Text2", U"Lay-out letter "},        {"MyLetters", U"Computer's letter "},
    {"Word1", U"Secret word 1, letter "}, {"Word2", U"Secret word 2, letter "},
    {"Word3", U"Secret word 3, letter "}, {"Text6", U"Guess 1, letter "},
    {"Text7", U"Guess 2, letter "},       {"Text8", U"Guess 3, letter "},
};

struct NamedControl {
    std::string_view control;
    std::u32string_view name;
};

// Controls whose caption does not say what they are, or that have none.
constexpr NamedControl kNamed[] = {
    {"Command4", U"Rotate your letters left"},
    {"Command5", U"Rotate your letters right"},
    {"Command16", U"Add the first swap letter to the rotation"},
    {"YourScore", U"Your score"},
    {"MyScore", U"Computer's score"},
    {"Text9", U"Bonus score"},
};

}  // namespace

Text AccessibleName(const Control& control) {
    for (const NamedArray& row : kLetterRows) {
        if (row.control == control.name && control.InArray())
            return Text(row.name) + Decimal(control.index);
    }
    for (const NamedControl& named : kNamed) {
        if (named.control == control.name)
            return Text(named.name);
    }
    // A list box is known by the frame around it ("Used Words").
    if (control.kind == ControlKind::ListBox && control.container != nullptr)
        return control.container->text;
    return control.text;
}

}  // namespace worvane
