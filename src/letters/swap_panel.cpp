// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// swap_panel.cpp: the lilac swap letters: a direct exchange, rotating the panel, and "+".
#include "letters/letter_moves.h"
#include "letters/letters.h"

namespace worvane {

void SetSwapPanelEnabled(Worvane& game, bool enabled) {
    for (int i = 1; i <= Worvane::kRackSize; ++i) game.SwapLetters(i).enabled = enabled;
}

// A lilac letter is exchanged only for a yellow box the player has clicked first.
bool NothingToExchange(const Worvane& game) {
    return game.HeldIndex < 1;
}

void SwapLetters_Click(Worvane& game, int Index) {
    if (game.HoldingLetter == kTrue) {
        // The lilac letter drops into the box kept for the hold, then the held letter (none after
        // a click on an empty box) takes its place in the panel.
        ExchangeLetters(game.Text1(game.HeldIndex).text, game.SwapLetters(Index).text);
        ExchangeLetters(game.SwapLetters(Index).text, game.HeldLetter);
    }
    game.HeldIndex = 0;
    game.HoldingLetter = kFalse;
    SetSwapPanelEnabled(game, false);
    // The used panel shows as disabled at once.
    game.Port().DoEvents();
}

bool SwapPanelIsUsed(const Worvane& game) {
    return !game.SwapLetters(1).enabled;
}

void Command15_Click(Worvane& game) {
    const Text first = game.SwapLetters(1).text;
    for (int i = 1; i < Worvane::kRackSize; ++i)
        game.SwapLetters(i).text = game.SwapLetters(i + 1).text;
    game.SwapLetters(Worvane::kRackSize).text = first;
}

void Command16_Click(Worvane& game) {
    game.Command16.enabled = false;
    SetSwapPanelEnabled(game, false);
}

}  // namespace worvane
