// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// pass_jumble.cpp: ending the go without a word, with or without a fresh deal.
#include "state/worvane.h"

namespace worvane {

// "YOUR GO" is hidden from the moment a go-ending button lets events run until the computer's
// turn is over. A second such click queued in that moment (a double click on "Submit Word")
// would otherwise score the same word twice and give the computer two turns.
bool Worvane::GoIsEnding() const {
    return !Label5.visible;
}

void Worvane::Command13_Click() {
    if (GoIsEnding())
        return;
    Label5.visible = false;
    port_.DoEvents();
    Command8_Click();
    // This also ends a lay-out left unfinished.
    SetRearrangingEnabled(true);
}

void Worvane::Command14_Click() {
    if (GoIsEnding())
        return;
    Label5.visible = false;
    port_.DoEvents();
    DealLetters();
    Command16.enabled = true;
    Command8_Click();
    SetRearrangingEnabled(true);
}

}  // namespace worvane
