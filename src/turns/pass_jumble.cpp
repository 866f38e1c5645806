// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// pass_jumble.cpp: ending the go without a word, with or without a fresh deal.
#include "letters/letters.h"
#include "turns/turns.h"

namespace worvane {

void Command13_Click(Worvane& g) {
    BeginToEndTheGo(g);
    Command8_Click(g);
    // This also ends a lay-out left unfinished.
    SetRearrangingEnabled(g, true);
}

void Command14_Click(Worvane& g) {
    BeginToEndTheGo(g);
    DealLetters(g);
    g.Command16.enabled = true;
    Command8_Click(g);
    SetRearrangingEnabled(g, true);
}

}  // namespace worvane
