// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// layout.cpp: laying out a word letter by letter from the lay-out row into the yellow boxes.
#include "letters/letter_moves.h"
#include "state/worvane.h"

namespace worvane {

void Worvane::SetRearrangingEnabled(bool enabled) {
    for (Control* button : {&Command9, &Command16, &Command4, &Command5, &Command6}) {
        button->enabled = enabled;
    }
    for (int i = 1; i <= kRackSize; ++i) Text1(i).enabled = enabled;
}

// A lay-out starts only from a full row, so never while a letter is held, and only into an empty
// lay-out row: letters of an unfinished lay-out still wait there after "Pass".
bool Worvane::LayOutCannotStart() const {
    if (RowHasAGap())
        return true;
    for (int i = 1; i <= kRackSize; ++i) {
        if (!Text2(i).text.empty())
            return true;
    }
    return false;
}

void Worvane::Command9_Click() {
    if (LayOutCannotStart())
        return;
    SetRearrangingEnabled(false);
    for (int i = 1; i <= kRackSize; ++i) ExchangeLetters(Text2(i).text, Text1(i).text);
    LayoutPos = 1;
}

namespace {

// A yellow box takes a letter from the lay-out row only when it is empty and not kept for the
// letter in the hand (or for the lilac letter a click on an empty box has asked for).
bool TakesALetter(const Worvane& game, int i) {
    return game.Text1(i).text.empty() && game.HeldIndex != i;
}

// The yellow box the next lay-out letter drops into; 0 for none. A lay-out left unfinished by
// "Pass" can be carried on, but past the sixth box there is no place left for a letter. After
// "Pass" the unfinished row can be rearranged before it is carried on; the letter then goes to
// the first free box rather than over a letter moved into Text1(LayoutPos).
int LayOutTarget(const Worvane& game) {
    if (!game.Text1.Has(game.LayoutPos))
        return 0;
    if (TakesALetter(game, game.LayoutPos))
        return game.LayoutPos;
    for (int i = 1; i <= Worvane::kRackSize; ++i) {
        if (TakesALetter(game, i))
            return i;
    }
    return 0;
}

}  // namespace

// An emptied lay-out box has no letter to place, and a letter with no free box stays in the row.
bool Worvane::LayOutLetterStays(const Control& box) const {
    return box.text.empty() || LayOutTarget(*this) == 0;
}

void Worvane::Text2_Click(int Index) {
    if (LayOutLetterStays(Text2(Index)))
        return;
    const int target = LayOutTarget(*this);
    PutLetter(Text2(Index).text, Text1(target).text);
    ++LayoutPos;
    if (LayoutPos == kRackSize + 1)
        SetRearrangingEnabled(true);
}

}  // namespace worvane
