// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// layout.cpp: laying out a word letter by letter from the lay-out row into the yellow boxes.
#include "letters/letter_moves.h"
#include "letters/letters.h"

namespace worvane {

void SetRearrangingEnabled(Worvane& game, bool enabled) {
    for (Control* button :
         {&game.Command9, &game.Command16, &game.Command4, &game.Command5, &game.Command6}) {
        button->enabled = enabled;
    }
    for (int i = 1; i <= Worvane::kRackSize; ++i) game.Text1(i).enabled = enabled;
}

// A lay-out starts only from a full row, so never while a letter is held, and only into an empty
// lay-out row: letters of an unfinished lay-out still wait there after "Pass".
bool LayOutCannotStart(const Worvane& game) {
    if (RowHasAGap(game))
        return true;
    for (int i = 1; i <= Worvane::kRackSize; ++i) {
        if (!game.Text2(i).text.empty())
            return true;
    }
    return false;
}

void Command9_Click(Worvane& game) {
    SetRearrangingEnabled(game, false);
    for (int i = 1; i <= Worvane::kRackSize; ++i)
        ExchangeLetters(game.Text2(i).text, game.Text1(i).text);
    game.LayoutPos = 1;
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
bool LayOutLetterStays(const Worvane& game, const Control& box) {
    return box.text.empty() || LayOutTarget(game) == 0;
}

void Text2_Click(Worvane& game, int Index) {
    const int target = LayOutTarget(game);
    PutLetter(game.Text2(Index).text, game.Text1(target).text);
    ++game.LayoutPos;
    if (game.LayoutPos == Worvane::kRackSize + 1)
        SetRearrangingEnabled(game, true);
}

}  // namespace worvane
