// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// secretwords.h: the player's actions on the secret words: buying a letter, guessing all three,
// giving in.
#pragma once

#include "state/worvane.h"

namespace worvane {

// A hidden letter of secret word 1, 2 or 3 revealed for its price.
void Word1_Click(Worvane& game, int Index);
void Word2_Click(Worvane& game, int Index);
void Word3_Click(Worvane& game, int Index);
// A click on a secret letter already shown does nothing.
bool SecretLetterIsShown(const Worvane& game, const Control& cell);

// "Make A Guess": the three guess rows against the secret words.
void Command7_Click(Worvane& game);
// "Give In": the words shown, and a new game at the same level.
void Command10_Click(Worvane& game);

}  // namespace worvane
