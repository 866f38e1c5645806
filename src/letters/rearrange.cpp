// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// rearrange.cpp: the player's ways of reordering the yellow row: swap two boxes, rotate, mix.
#include "letters/draw.h"
#include "letters/letter_moves.h"
#include "letters/letters.h"

namespace worvane {

void Text1_Click(Worvane& game, int Index) {
    // The first or second click is told by the held letter, not by HoldingLetter, so a first
    // click on an empty box leaves the next click a first click again.
    if (game.HeldLetter.empty()) {
        // The letter goes into the hand; its box stays kept for the exchange, and nothing else
        // puts a letter into it while HeldIndex names it.
        ExchangeLetters(game.HeldLetter, game.Text1(Index).text);
        game.HoldingLetter = kTrue;
        game.HeldIndex = static_cast<Integer>(Index);
    } else {
        // The clicked letter moves into the kept box, then the held letter into the clicked box.
        ExchangeLetters(game.Text1(game.HeldIndex).text, game.Text1(Index).text);
        ExchangeLetters(game.Text1(Index).text, game.HeldLetter);
        game.HoldingLetter = kFalse;
        game.HeldIndex = 0;
    }
}

bool RingOfSeven(const Worvane& game) {
    return game.Command9.enabled && !game.Command16.enabled;
}

// Rotating would carry the held box away from HeldIndex, and the second click (or a lilac click)
// would then land on a letter; the row stays put until the hold is over.
bool LetterIsHeld(const Worvane& game) {
    return game.HoldingLetter == kTrue;
}

void Command4_Click(Worvane& game) {
    // Exchanging neighbours from the left carries the first letter to the end.
    for (int i = 1; i < Worvane::kRackSize; ++i)
        ExchangeLetters(game.Text1(i).text, game.Text1(i + 1).text);
    if (RingOfSeven(game))
        ExchangeLetters(game.Text1(Worvane::kRackSize).text, game.SwapLetters(1).text);
}

void Command5_Click(Worvane& game) {
    // Exchanging neighbours from the right carries the last letter to the front.
    for (int i = Worvane::kRackSize - 1; i >= 1; --i)
        ExchangeLetters(game.Text1(i).text, game.Text1(i + 1).text);
    if (RingOfSeven(game))
        ExchangeLetters(game.Text1(1).text, game.SwapLetters(1).text);
}

bool RowHasAGap(const Worvane& game) {
    for (int i = 1; i <= Worvane::kRackSize; ++i) {
        if (game.Text1(i).text.empty())
            return true;
    }
    return false;
}

void Command6_Click(Worvane& game) {
    Text letters;
    for (int i = 1; i <= Worvane::kRackSize; ++i) letters += game.Text1(i).text;
    // The row gets its own letters back in a new order, the present one as likely as any.
    const Text mixed = DrawWithoutPuttingBack(letters, game.Port());
    for (int i = 1; i <= Worvane::kRackSize; ++i)
        game.Text1(i).text = Text(1, mixed[static_cast<std::size_t>(i - 1)]);
}

}  // namespace worvane
