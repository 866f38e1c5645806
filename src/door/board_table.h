// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_table.h: the board window's controls, one row each, with what a click on each runs.
#pragma once

#include <vector>

#include "controls/board.h"

namespace worvane {

class Worvane;

// The handler a click on a control runs: a single control's, or an array's, which receives the
// member's index. Neither for a control whose click does nothing.
struct ClickHandler {
    void (*plain)(Worvane&) = nullptr;
    void (*indexed)(Worvane&, int) = nullptr;
};

// When a click would do nothing just now: from the game alone, or from the clicked control.
// Neither for a control whose click always acts. The front door turns such a click away, and
// the keyboard passes the control by while its test holds.
struct IdleTest {
    bool (*ofGame)(const Worvane&) = nullptr;
    bool (*ofControl)(const Worvane&, const Control&) = nullptr;
};

// One row of the board's table: the control or run of array members, and what a click does.
struct BoardRow {
    ControlSpec control;
    ClickHandler onClick;
    IdleTest idleWhen;
};

// Every control of the board window: its kind, container, caption, place and look, its name for
// a screen reader, its click handler and when a click on it would do nothing.
const std::vector<BoardRow>& BoardTable();

// The controls' part of each row, from which the window object makes its board.
const std::vector<ControlSpec>& BoardLayout();

// The row a control of a board made from BoardLayout() comes from.
const BoardRow& RowOf(const Control& control);

// Whether the control's row gives it a click handler; a click on any other does nothing.
bool HasClickHandler(const Control& control);
// Whether a click on the control would do nothing just now, by its row's idle test.
bool IgnoresClickNow(const Worvane& game, const Control& control);

// Throws std::logic_error for rows whose handlers contradict themselves: the rows of one array
// with different handlers or idle tests, an array with a single control's handler or the other
// way round, an idle test with no handler.
void CheckHandlers(const std::vector<BoardRow>& rows);

}  // namespace worvane
