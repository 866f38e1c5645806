// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// pass_jumble.cpp: ending the go without a word, with or without a fresh deal.
#include "letters/letters.h"
#include "shared/shared.h"
#include "state/worvane.h"

namespace worvane {

void Worvane::Command13_Click() {
    if (GoIsEnding(*this))
        return;
    BeginToEndTheGo(*this);
    Command8_Click();
    // This also ends a lay-out left unfinished.
    SetRearrangingEnabled(*this, true);
}

void Worvane::Command14_Click() {
    if (GoIsEnding(*this))
        return;
    BeginToEndTheGo(*this);
    DealLetters(*this);
    Command16.enabled = true;
    Command8_Click();
    SetRearrangingEnabled(*this, true);
}

}  // namespace worvane
