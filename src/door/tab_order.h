// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// tab_order.h: which controls the keyboard reaches, in what order, and where the focus goes next.
#pragma once

#include <vector>

#include "state/worvane.h"

namespace worvane {

// Tab reaches what a click reaches: the controls with a handler, the option buttons, the check
// box and the list, and the boxes the player types into. With a screen reader running it also
// stops on what is shown to be read (the scores, the bonus, the computer's letters, "YOUR GO"),
// which a sighted player reads at a glance; a sighted player's ring stays as it is.
bool TakesTab(const Control& control, bool screenReader = false);

// A control Tab passes by as the board stands: one whose click the game ignores just now, or an
// empty list, which has nothing to show.
bool IdleNow(const Worvane& game, const Control& control);

// What Tab reaches as the board stands: a control it reaches at all, not idle, while neither it
// nor a frame around it is hidden or disabled.
bool TakesTabNow(const Worvane& game, const Control& control, bool screenReader = false);

// The controls Tab reaches, in its order: the board's frames as they read, the left column
// first and each column top to bottom; within a frame the board's table, which runs row by
// row, taking a frame inside it where the table has it.
std::vector<const Control*> TabOrder(const Board& board, bool screenReader = false);

// The option an arrow key moves to from option, as in any group of radio buttons: the next
// (step 1) or the previous (step -1) option of the same frame that Tab reaches now, round from
// the last to the first; option itself where there is no other.
const Control& NextOption(const Worvane& game, const Control& option, int step);

// Where the focus goes after a press of pressed (nullptr: no control had it), when focused holds
// it now. A control that can still be pressed keeps it; one the press disabled, hid or made idle
// hands it to the first control Tab reaches now in the nearest frame around it that has one, or
// else on the whole board. nullptr: the focus stays where it is. order is TabOrder's for the
// same screenReader.
const Control* FocusAfterPress(const Worvane& game, const std::vector<const Control*>& order,
                               const Control* pressed, const Control* focused,
                               bool screenReader = false);

}  // namespace worvane
