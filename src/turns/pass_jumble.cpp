// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// pass_jumble.cpp: ending the go without a word, with or without a fresh deal.
#include "state/worvane.h"

namespace worvane {

void Worvane::Command13_Click() {
    if (GoIsEnding())
        return;
    BeginToEndTheGo();
    Command8_Click();
    // This also ends a lay-out left unfinished.
    SetRearrangingEnabled(true);
}

void Worvane::Command14_Click() {
    if (GoIsEnding())
        return;
    BeginToEndTheGo();
    DealLetters();
    Command16.enabled = true;
    Command8_Click();
    SetRearrangingEnabled(true);
}

}  // namespace worvane
