// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// end_of_game.cpp: the level choice and the game's frames, and the end of a game: "Play Again"
// and the way back to the level choice.
#include "shared/shared.h"

namespace worvane {

// Centred on the window's outer size, the one size the game holds; fractions are kept, so the
// level frame and its backdrop share one centre exactly.
void CentreLevelChoice(Worvane& game) {
    for (Control* control : {&game.Frame1, &game.Command2}) {
        control->left = game.Width / 2 - control->width / 2;
        control->top = game.Height / 2 - control->height / 2;
    }
}

void ShowGameFrames(Worvane& game, bool shown) {
    for (Control* frame :
         {&game.Frame2, &game.Frame3, &game.Frame4, &game.Frame5, &game.Frame7, &game.Frame9}) {
        frame->visible = shown;
    }
}

void EndOfGame(Worvane& game, bool clearBoard) {
    ++game.LastGameEnd.count;
    game.LastGameEnd.yourScore = game.YourScore.text;
    game.LastGameEnd.myScore = game.MyScore.text;
    if (game.MsgBox(U"Play Again", Buttons::YesNo, U"New Game") == Answer::No)
        game.EndAtOnce();
    CentreLevelChoice(game);
    game.Frame1.visible = true;
    game.Command2.visible = true;
    game.MyScore.text = U"0";
    game.YourScore.text = U"0";
    if (!clearBoard)
        return;
    ShowGameFrames(game, false);
    for (std::size_t k = 1; k <= Worvane::kSecretWords; ++k) {
        for (int i = 1; i <= Worvane::kRackSize; ++i) GuessRow(game, k)(i).text.clear();
    }
}

}  // namespace worvane
