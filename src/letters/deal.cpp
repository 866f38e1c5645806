// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// deal.cpp: shuffling the eighteen secret letters over the computer, the player and the panel.
#include "letters/draw.h"
#include "letters/letters.h"

namespace worvane {

// The one place that writes letters afresh rather than moving them: every box gets its letter
// from the secret words, and the lay-out row and the hand are emptied.
void DealLetters(Worvane& game) {
    // Drawing without putting back makes each of the 18! orders equally likely.
    const Text shuffled = DrawWithoutPuttingBack(
        game.HiddenWords[1] + game.HiddenWords[2] + game.HiddenWords[3], game.Port());
    for (int i = 1; i <= Worvane::kRackSize; ++i) {
        game.MyLetters(i).text = Letter(shuffled, i);
        game.Text1(i).text = Letter(shuffled, i + Worvane::kRackSize);
        game.SwapLetters(i).text = Letter(shuffled, i + 2 * Worvane::kRackSize);
    }
    // The message comes before the lay-out row is emptied, so the player still sees it.
    if (game.Check1.checked)
        game.MsgBox(U"Letters Jumbled");
    for (int i = 1; i <= Worvane::kRackSize; ++i) {
        game.Text2(i).text.clear();
        game.SwapLetters(i).enabled = true;
    }
    game.ComputerSwapCount = 0;
    // A letter held across a deal is not one of the eighteen dealt: a later click would put it
    // back as a nineteenth letter, so the deal lets go of it.
    game.HeldLetter.clear();
    game.HeldIndex = 0;
    game.HoldingLetter = kFalse;
}

}  // namespace worvane
