// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// shared.h: what several rule folders do alike: the level choice and the game's frames, the end
// of a game, the secret words' rows and revealing one of their letters.
#pragma once

#include <cstddef>

#include "state/worvane.h"

namespace worvane {

// The level choice, centred on the window; the frames of a game (all of the board but the
// level choice) shown or hidden.
void CentreLevelChoice(Worvane& game);
void ShowGameFrames(Worvane& game, bool shown);

// The question "Play Again" and the way back to the level choice; clearBoard also hides the game
// and empties the guess rows.
void EndOfGame(Worvane& game, bool clearBoard);

// The cells of secret word k, from 1, and the guess row below them.
const ControlArray& SecretWordCells(const Worvane& game, std::size_t k);
const ControlArray& GuessRow(const Worvane& game, std::size_t k);
// Letter `position` of secret word k shows in its cell and in its guess box.
void RevealSecretLetter(Worvane& game, std::size_t k, int position);

}  // namespace worvane
