// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// spoken_control.h: what a screen reader is told of a control as the board stands now.
#pragma once

#include "base/text.h"
#include "controls/control.h"

namespace worvane {

class Worvane;

// What the player does with a control; each front end maps it to its toolkit's own role.
enum class SpokenRole {
    Button,        // pressed: the buttons and every letter box a click reaches
    RadioButton,   // a level option, chosen by a press; the options of a frame form one group
    CheckBox,      // ticked and cleared by a press
    EditableText,  // typed into: the guess boxes
    ReadOnlyText,  // only shown: the scores, the bonus, the computer's letters
    List,
    Group,       // a frame, named by its caption
    Label,       // a caption on the board
    Decoration,  // nothing to press or read: the red backdrop of the level choice
};

struct SpokenControl {
    SpokenRole role = SpokenRole::Decoration;
    // A letter box's name says what it is and the letter it shows ("Your letter 3: r"), because
    // not every screen reader reads a button's value.
    Text name;
    Text value;             // the text a box shows; empty for the rest
    Text description;       // what a press does, where the board says it; empty otherwise
    bool selected = false;  // the yellow box whose letter is in the hand
    bool checked = false;   // the chosen level option, a ticked check box
};

SpokenControl Speak(const Worvane& game, const Control& control);

}  // namespace worvane
