// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// deal.cpp: shuffling the eighteen secret letters over the computer, the player and the panel.
#include "letters/draw.h"
#include "state/worvane.h"

namespace worvane {

// The one place that writes letters afresh rather than moving them: every box gets its letter
// from the secret words, and the lay-out row and the hand are emptied.
void Worvane::DealLetters() {
    // Drawing without putting back makes each of the 18! orders equally likely.
    const Text shuffled =
        DrawWithoutPuttingBack(HiddenWords[1] + HiddenWords[2] + HiddenWords[3], port_);
    for (int i = 1; i <= kRackSize; ++i) {
        MyLetters(i).text = Letter(shuffled, i);
        Text1(i).text = Letter(shuffled, i + kRackSize);
        SwapLetters(i).text = Letter(shuffled, i + 2 * kRackSize);
    }
    // The message comes before the lay-out row is emptied, so the player still sees it.
    if (Check1.checked)
        MsgBox(U"Letters Jumbled");
    for (int i = 1; i <= kRackSize; ++i) {
        Text2(i).text.clear();
        SwapLetters(i).enabled = true;
    }
    ComputerSwapCount = 0;
    // A letter held across a deal is not one of the eighteen dealt: a later click would put it
    // back as a nineteenth letter, so the deal lets go of it.
    HeldLetter.clear();
    HeldIndex = 0;
    HoldingLetter = kFalse;
}

}  // namespace worvane
