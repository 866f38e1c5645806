// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game_view.h: the board as plain UTF-8 strings, so test expectations read like the board does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/worvane.h"

namespace worvane::test {

std::string U8(const Text& text);

// The six cells of a row read left to right, "_" for an empty cell: "c__a__".
std::string Row(const ControlArray& row);

// Puts one letter into each box of a row, left to right; "_" leaves a box empty.
void Lay(const ControlArray& row, std::string_view letters);

// Puts the game's board up and the level choice away, as a running game has them.
void ShowBoard(Worvane& game);

// The frames a running game shows, in the order the game shows them.
extern const std::vector<std::string> kAllGameFrames;

// The valid part of the candidate list, in order.
std::vector<std::string> CandidateList(const Worvane& game);

// The names of the six frames of a running game that are visible now.
std::vector<std::string> ShownGameFrames(const Worvane& game);

}  // namespace worvane::test
