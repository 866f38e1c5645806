// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// letters.h: dealing the eighteen letters, and the player's ways of rearranging them: the yellow
// row, the lay-out row and the swap panel.
#pragma once

#include "state/worvane.h"

namespace worvane {

// Shuffles the three secret words' letters over the computer, the player and the panel.
void DealLetters(Worvane& game);

// The yellow row: a click takes up a letter or puts the held one down; "<" and ">" rotate it,
// "Mix Letters" mixes it.
void Text1_Click(Worvane& game, int Index);
void Command4_Click(Worvane& game);
void Command5_Click(Worvane& game);
void Command6_Click(Worvane& game);
// "Lay Out Word" and the lay-out row's boxes.
void Command9_Click(Worvane& game);
void Text2_Click(Worvane& game, int Index);
// The swap panel: a lilac box, "Rotate Swap Letters" and "+".
void SwapLetters_Click(Worvane& game, int Index);
void Command15_Click(Worvane& game);
void Command16_Click(Worvane& game);

// When a click on them would do nothing: the lay-out row's box that cannot place its letter,
// "Lay Out Word" without a full row to lay out, "<" and ">" while a letter is held, "Mix
// Letters" with a gap in the row, a lilac box with no yellow letter to exchange, "Rotate Swap
// Letters" once the panel is used.
bool LayOutLetterStays(const Worvane& game, const Control& box);
bool LayOutCannotStart(const Worvane& game);
bool LetterIsHeld(const Worvane& game);
bool RowHasAGap(const Worvane& game);
bool NothingToExchange(const Worvane& game);
bool SwapPanelIsUsed(const Worvane& game);

// The rearranging buttons and the yellow boxes, and the swap panel's boxes, enabled or not.
void SetRearrangingEnabled(Worvane& game, bool enabled);
void SetSwapPanelEnabled(Worvane& game, bool enabled);
// While "+" is pressed and no lay-out is under way, the first lilac box is a seventh place of
// the ring, between the last yellow box and the first.
bool RingOfSeven(const Worvane& game);

}  // namespace worvane
