// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// computer_turn.cpp: the computer's go: 36 trial exchanges with the swap panel, then a word, a
// random exchange, or now and then a jumble.
#include "letters/letters.h"
#include "port/draw.h"
#include "turns/turns.h"

namespace worvane {

void Command8_Click(Worvane& g) {
    constexpr int kRack = Worvane::kRackSize;
    LockTheGo(g);
    ++g.LastComputerGo.count;
    g.LastComputerGo.kind = Worvane::ComputerGo::Kind::Nothing;
    g.Command16.enabled = true;

    for (int i = 1; i <= kRack; ++i) {
        g.SwapLetters(i).enabled = true;
        for (int j = 1; j <= kRack; ++j) {
            if (PlayAnagramOfRack(g, i, j)) {
                // The word has been played and the letters dealt anew.
                g.LastComputerGo.kind = Worvane::ComputerGo::Kind::Word;
                g.LastComputerGo.word = g.List1.items.empty() ? Text() : g.List1.items.back();
                UnlockTheGo(g);
                return;
            }
        }
    }
    // Nothing is shown between the trials, so the scratch values need setting only as the last
    // one leaves them.
    EndFailedSearch(g);

    // A coin: heads (the second of two places) jumbles on the fourth turn without a word.
    const bool heads = DrawOneOf(g.Port(), 2) == 2;
    if (g.ComputerSwapCount == 3 && heads) {
        g.LastComputerGo.kind = Worvane::ComputerGo::Kind::Jumble;
        DealLetters(g);
        UnlockTheGo(g);
        g.ComputerSwapCount = 0;
        return;
    }
    if (g.ComputerSwapCount == 4)
        g.ComputerSwapCount = 0;

    // Twelve identical letters leave no pair worth exchanging; drawing for one would never end.
    bool anyPair = false;
    for (int a = 1; a <= kRack && !anyPair; ++a) {
        for (int b = 1; b <= kRack && !anyPair; ++b)
            anyPair = g.MyLetters(a).text != g.SwapLetters(b).text;
    }
    if (anyPair) {
        Text mine;
        Text swap;
        int a = 0;
        int b = 0;
        do {
            a = DrawOneOf(g.Port(), kRack);
            b = DrawOneOf(g.Port(), kRack);
            mine = g.MyLetters(a).text;
            swap = g.SwapLetters(b).text;
        } while (mine == swap);
        g.MyLetters(a).text = swap;
        g.SwapLetters(b).text = mine;
        ++g.ComputerSwapCount;
        g.LastComputerGo.kind = Worvane::ComputerGo::Kind::Exchange;
        g.LastComputerGo.gave = mine;
        g.LastComputerGo.took = swap;
        if (g.Check1.checked) {
            g.MsgBox(U"I have Swapped a Letter : " + mine + U" for the:-" + swap, Buttons::Ok,
                     U"Computer Swap");
        }
    }
    UnlockTheGo(g);
}

}  // namespace worvane
