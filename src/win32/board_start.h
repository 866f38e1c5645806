// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_start.h: the program's start: the game with its platform and its board window, loaded
// and shown at the level choice as the program opens it.
#pragma once

#include <filesystem>

#include "win32/board_window.h"
#include "win32/game_link.h"
#include "win32/win32_platform.h"

namespace worvane {

// Makes the common controls the board uses (its tooltips) ready; once per process.
void PrepareCommonControls();

class StartedBoard {
  public:
    StartedBoard(const std::filesystem::path& lexicon, HINSTANCE instance, int showCommand);
    StartedBoard(const StartedBoard&) = delete;
    StartedBoard& operator=(const StartedBoard&) = delete;

    BoardWindow& Window() { return window_; }
    GameLink& Game() { return game_; }

  private:
    Win32Platform platform_;
    GameLink game_;
    BoardWindow window_;
};

// The word list the program reads, from the folder that holds it.
std::filesystem::path ProgramsLexicon();

}  // namespace worvane
