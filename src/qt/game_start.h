// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game_start.h: the program's start: the application's name and style, and the game with its
// board window, opened as the program opens it.
#pragma once

#include <filesystem>

#include "door/game.h"
#include "qt/board_window.h"
#include "qt/qt_platform.h"

namespace worvane {

// Names the application's desktop file and gives it the board's one style. Needs the
// QApplication.
void PrepareApplication();

// The game on the given word list and its board window, loaded and shown at the level choice in
// the middle of the screen.
class StartedGame {
  public:
    explicit StartedGame(const std::filesystem::path& lexicon);
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    BoardWindow& Window() { return window_; }

  private:
    QtPlatform platform_;
    Game game_;
    BoardWindow window_;
};

}  // namespace worvane
