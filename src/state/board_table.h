// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_table.h: the board window's controls, one row each, with what a click on each runs.
#pragma once

#include <vector>

#include "controls/board.h"

namespace worvane {

// Every control of the board window: its kind, container, caption, place and look, its click
// handler and when a click on it would do nothing, and its name for a screen reader.
const std::vector<ControlSpec>& BoardTable();

}  // namespace worvane
