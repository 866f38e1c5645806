// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// startup.cpp: the window's load and resize events and the level choice.
#include "session/session.h"
#include "shared/shared.h"

namespace worvane {

void Form_Load(Worvane& game) {
    ShowGameFrames(game, false);
    CentreLevelChoice(game);
    for (int i = 1; i <= Worvane::kRackSize; ++i) {
        game.Option1(i).enabled = true;
        game.Text2(i).text.clear();
    }
}

void Form_Resize(Worvane& game) {
    if (game.Width != Worvane::kFixedWidth)
        game.Width = Worvane::kFixedWidth;
    if (game.Height != Worvane::kFixedHeight)
        game.Height = Worvane::kFixedHeight;
}

void Option1_Click(Worvane& game, int Index) {
    game.Level = static_cast<Integer>(Index);
}

}  // namespace worvane
