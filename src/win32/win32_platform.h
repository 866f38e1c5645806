// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// win32_platform.h: the game's platform on Windows: message boxes, pending messages, the clock.
#pragma once

#include "port/seeded_platform.h"

namespace worvane {

class BoardWindow;

class Win32Platform : public SeededPlatform {
  public:
    // The board owns the message boxes, and is redrawn before each of them and before every
    // wait for messages, so the player never looks at a stale board.
    void SetWindow(BoardWindow* window) { window_ = window; }

    Answer MessageBox(const Text& text, Buttons buttons, const Text& title) override;
    void DoEvents() override;
    [[noreturn]] void EndProgram() override;
    double SecondsSinceMidnight() override;

  private:
    void Redraw();

    BoardWindow* window_ = nullptr;
};

}  // namespace worvane
