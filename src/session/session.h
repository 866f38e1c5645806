// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// session.h: the window's load and resize, the level choice and the new-game set-up.
#pragma once

#include "state/worvane.h"

namespace worvane {

// The game's frames hidden, the level choice centred, every level enabled.
void Form_Load(Worvane& game);
// Holds the window at its one outer size.
void Form_Resize(Worvane& game);
void Option1_Click(Worvane& game, int Index);

// "OK": the level choice becomes a running game.
void Command1_Click(Worvane& game);

}  // namespace worvane
