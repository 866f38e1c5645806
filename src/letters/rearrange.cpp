// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// rearrange.cpp: the player's ways of reordering the yellow row: swap two boxes, rotate, mix.
#include "letters/draw.h"
#include "letters/letter_moves.h"
#include "state/worvane.h"

namespace worvane {

void Worvane::Text1_Click(int Index) {
    // The first or second click is told by the held letter, not by HoldingLetter, so a first
    // click on an empty box leaves the next click a first click again.
    if (HeldLetter.empty()) {
        // The letter goes into the hand; its box stays kept for the exchange, and nothing else
        // puts a letter into it while HeldIndex names it.
        ExchangeLetters(HeldLetter, Text1(Index).text);
        HoldingLetter = kTrue;
        HeldIndex = static_cast<Integer>(Index);
    } else {
        // The clicked letter moves into the kept box, then the held letter into the clicked box.
        ExchangeLetters(Text1(HeldIndex).text, Text1(Index).text);
        ExchangeLetters(Text1(Index).text, HeldLetter);
        HoldingLetter = kFalse;
        HeldIndex = 0;
    }
}

// While "+" is pressed and no lay-out is under way, the first lilac box is a seventh place of
// the ring, between the last yellow box and the first.
bool Worvane::RingOfSeven() const {
    return Command9.enabled && !Command16.enabled;
}

// Rotating would carry the held box away from HeldIndex, and the second click (or a lilac click)
// would then land on a letter; the row stays put until the hold is over.
bool Worvane::LetterIsHeld() const {
    return HoldingLetter == kTrue;
}

void Worvane::Command4_Click() {
    if (LetterIsHeld())
        return;
    // Exchanging neighbours from the left carries the first letter to the end.
    for (int i = 1; i < kRackSize; ++i) ExchangeLetters(Text1(i).text, Text1(i + 1).text);
    if (RingOfSeven())
        ExchangeLetters(Text1(kRackSize).text, SwapLetters(1).text);
}

void Worvane::Command5_Click() {
    if (LetterIsHeld())
        return;
    // Exchanging neighbours from the right carries the last letter to the front.
    for (int i = kRackSize - 1; i >= 1; --i) ExchangeLetters(Text1(i).text, Text1(i + 1).text);
    if (RingOfSeven())
        ExchangeLetters(Text1(1).text, SwapLetters(1).text);
}

bool Worvane::RowHasAGap() const {
    for (int i = 1; i <= kRackSize; ++i) {
        if (Text1(i).text.empty())
            return true;
    }
    return false;
}

void Worvane::Command6_Click() {
    if (RowHasAGap())
        return;
    Text letters;
    for (int i = 1; i <= kRackSize; ++i) letters += Text1(i).text;
    // The row gets its own letters back in a new order, the present one as likely as any.
    const Text mixed = DrawWithoutPuttingBack(letters, port_);
    for (int i = 1; i <= kRackSize; ++i)
        Text1(i).text = Text(1, mixed[static_cast<std::size_t>(i - 1)]);
}

}  // namespace worvane
