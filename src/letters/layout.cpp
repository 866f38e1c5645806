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
    for (int i = 1; i <= 6; ++i) Text1(i).enabled = enabled;
}

void Worvane::Command9_Click() {
    // A lay-out starts only from a full row, so never while a letter is held, and only into an
    // empty lay-out row: letters of an unfinished lay-out still wait there after "Pass".
    for (int i = 1; i <= 6; ++i) {
        if (Text1(i).text.empty() || !Text2(i).text.empty())
            return;
    }
    SetRearrangingEnabled(false);
    for (int i = 1; i <= 6; ++i) ExchangeLetters(Text2(i).text, Text1(i).text);
    LayoutPos = 1;
}

namespace {

// A yellow box takes a letter from the lay-out row only when it is empty and not kept for the
// letter in the hand (or for the lilac letter a click on an empty box has asked for).
bool TakesALetter(const Worvane& game, int i) {
    return game.Text1(i).text.empty() && game.HeldIndex != i;
}

}  // namespace

void Worvane::Text2_Click(int Index) {
    if (Text2(Index).text.empty())
        return;
    // A lay-out left unfinished by "Pass" can be carried on; past the sixth box there is no
    // place left for a letter.
    if (!Text1.Has(LayoutPos))
        return;
    // After "Pass" the unfinished row can be rearranged before it is carried on; the letter then
    // goes to the first free box rather than over a letter moved into Text1(LayoutPos).
    int target = LayoutPos;
    if (!TakesALetter(*this, target)) {
        target = 0;
        for (int i = 6; i >= 1; --i) {
            if (TakesALetter(*this, i))
                target = i;
        }
        if (target == 0)
            return;  // no free box: the letter stays in the row
    }
    PutLetter(Text2(Index).text, Text1(target).text);
    ++LayoutPos;
    if (LayoutPos == 7)
        SetRearrangingEnabled(true);
}

}  // namespace worvane
