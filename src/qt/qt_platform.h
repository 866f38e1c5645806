// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// qt_platform.h: the game's platform on a real desktop: message boxes, the event loop, the clock.
#pragma once

#include "port/seeded_platform.h"

namespace worvane {

class BoardWindow;

class QtPlatform : public SeededPlatform {
  public:
    // The window is redrawn before every message box and every wait for events, so the player
    // never looks at a stale board.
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
