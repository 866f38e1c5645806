// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// swap_panel.cpp: the lilac swap letters: a direct exchange, rotating the panel, and "+".
#include "letters/letter_moves.h"
#include "state/worvane.h"

namespace worvane {

void Worvane::SetSwapPanelEnabled(bool enabled) {
    for (int i = 1; i <= kRackSize; ++i) SwapLetters(i).enabled = enabled;
}

// A lilac letter is exchanged only for a yellow box the player has clicked first.
bool Worvane::NothingToExchange() const {
    return HeldIndex < 1;
}

void Worvane::SwapLetters_Click(int Index) {
    if (NothingToExchange())
        return;
    if (HoldingLetter == kTrue) {
        // The lilac letter drops into the box kept for the hold, then the held letter (none after
        // a click on an empty box) takes its place in the panel.
        ExchangeLetters(Text1(HeldIndex).text, SwapLetters(Index).text);
        ExchangeLetters(SwapLetters(Index).text, HeldLetter);
    }
    HeldIndex = 0;
    HoldingLetter = kFalse;
    SetSwapPanelEnabled(false);
    // The used panel shows as disabled at once.
    port_.DoEvents();
}

bool Worvane::SwapPanelIsUsed() const {
    return !SwapLetters(1).enabled;
}

void Worvane::Command15_Click() {
    if (SwapPanelIsUsed())
        return;
    const Text first = SwapLetters(1).text;
    for (int i = 1; i < kRackSize; ++i) SwapLetters(i).text = SwapLetters(i + 1).text;
    SwapLetters(kRackSize).text = first;
}

void Worvane::Command16_Click() {
    Command16.enabled = false;
    SetSwapPanelEnabled(false);
}

}  // namespace worvane
