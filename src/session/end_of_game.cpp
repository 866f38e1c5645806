// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// end_of_game.cpp: the end of a game: "Play Again" and the way back to the level choice.
#include "state/worvane.h"

namespace worvane {

void Worvane::EndOfGame(bool clearBoard) {
    ++LastGameEnd.count;
    LastGameEnd.yourScore = YourScore.text;
    LastGameEnd.myScore = MyScore.text;
    if (MsgBox(U"Play Again", Buttons::YesNo, U"New Game") == Answer::No)
        EndAtOnce();
    CentreLevelChoice();
    Frame1.visible = true;
    Command2.visible = true;
    MyScore.text = U"0";
    YourScore.text = U"0";
    if (!clearBoard)
        return;
    ShowGameFrames(false);
    for (std::size_t k = 1; k <= kSecretWords; ++k) {
        for (int i = 1; i <= kRackSize; ++i) GuessRow(k)(i).text.clear();
    }
}

}  // namespace worvane
