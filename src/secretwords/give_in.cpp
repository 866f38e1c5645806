// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// give_in.cpp: resigning the game, seeing the words, and playing again at once.
#include "state/worvane.h"

namespace worvane {

void Worvane::Command10_Click() {
    // A new game would start under the computer's turn still to come.
    if (GoIsEnding())
        return;
    if (MsgBox(U"Do You Resign? and Make Me The Winner!!", Buttons::YesNo, U"Do I win?") ==
        Answer::No) {
        return;
    }
    MsgBox(U"The Words Were: " + HiddenWords[1] + U" : " + HiddenWords[2] + U" : " +
           HiddenWords[3]);
    if (MsgBox(U"Play Again?", Buttons::YesNo, U"New Game") == Answer::No)
        EndAtOnce();
    // The new game starts straight away at the same level, scores kept.
    Command1_Click();
}

}  // namespace worvane
