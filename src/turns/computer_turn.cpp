// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// computer_turn.cpp: the computer's go: 36 trial exchanges with the swap panel, then a word, a
// random exchange, or now and then a jumble.
#include <cmath>

#include "state/worvane.h"

namespace worvane {

namespace {

int DrawIndex(Platform& port) {
    return static_cast<int>(std::floor(Worvane::kRackSize * port.Random())) + 1;
}

}  // namespace

void Worvane::Command8_Click() {
    LockTheGo();
    ++LastComputerGo.count;
    LastComputerGo.kind = ComputerGo::Kind::Nothing;
    Command16.enabled = true;

    for (int i = 1; i <= kRackSize; ++i) {
        SwapLetters(i).enabled = true;
        for (int j = 1; j <= kRackSize; ++j) {
            if (PlayAnagramOfRack(i, j)) {
                // The word has been played and the letters dealt anew.
                LastComputerGo.kind = ComputerGo::Kind::Word;
                LastComputerGo.word = List1.items.empty() ? Text() : List1.items.back();
                UnlockTheGo();
                return;
            }
        }
    }
    // Nothing is shown between the trials, so the scratch values need setting only as the last
    // one leaves them.
    EndFailedSearch();

    const int r = static_cast<int>(std::floor(2 * port_.Random()));
    if (ComputerSwapCount == 3 && r == 1) {
        LastComputerGo.kind = ComputerGo::Kind::Jumble;
        DealLetters();
        UnlockTheGo();
        ComputerSwapCount = 0;
        return;
    }
    if (ComputerSwapCount == 4)
        ComputerSwapCount = 0;

    // Twelve identical letters leave no pair worth exchanging; drawing for one would never end.
    bool anyPair = false;
    for (int a = 1; a <= kRackSize && !anyPair; ++a) {
        for (int b = 1; b <= kRackSize && !anyPair; ++b)
            anyPair = MyLetters(a).text != SwapLetters(b).text;
    }
    if (anyPair) {
        Text mine;
        Text swap;
        int a = 0;
        int b = 0;
        do {
            a = DrawIndex(port_);
            b = DrawIndex(port_);
            mine = MyLetters(a).text;
            swap = SwapLetters(b).text;
        } while (mine == swap);
        MyLetters(a).text = swap;
        SwapLetters(b).text = mine;
        ++ComputerSwapCount;
        LastComputerGo.kind = ComputerGo::Kind::Exchange;
        LastComputerGo.gave = mine;
        LastComputerGo.took = swap;
        if (Check1.checked) {
            MsgBox(U"I have Swapped a Letter : " + mine + U" for the:-" + swap, Buttons::Ok,
                   U"Computer Swap");
        }
    }
    UnlockTheGo();
}

}  // namespace worvane
