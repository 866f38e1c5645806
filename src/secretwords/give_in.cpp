// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// give_in.cpp: resigning the game, seeing the words, and playing again at once.
#include "secretwords/secretwords.h"
#include "session/session.h"
#include "shared/shared.h"

namespace worvane {

void Command10_Click(Worvane& game) {
    if (game.MsgBox(U"Do You Resign? and Make Me The Winner!!", Buttons::YesNo, U"Do I win?") ==
        Answer::No) {
        return;
    }
    game.MsgBox(U"The Words Were: " + game.HiddenWords[1] + U" : " + game.HiddenWords[2] + U" : " +
                game.HiddenWords[3]);
    if (game.MsgBox(U"Play Again?", Buttons::YesNo, U"New Game") == Answer::No)
        game.EndAtOnce();
    // The new game starts straight away at the same level, scores kept.
    Command1_Click(game);
}

}  // namespace worvane
