// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// web_platform.h: the game's platform in a browser page: its dialogs, its frames, its clock.
#pragma once

#include "port/seeded_platform.h"

namespace worvane {

class BoardPage;

class WebPlatform : public SeededPlatform {
  public:
    // The page is redrawn before every message box and every wait for events, and its queued
    // input runs inside pending events.
    void SetPage(BoardPage* page) { page_ = page; }

    // A modal dialog of the page; the handler waits, suspended, for the player's answer.
    Answer MessageBox(const Text& text, Buttons buttons, const Text& title) override;
    // Lets one animation frame pass, so the page is painted and its input queued, then runs the
    // input queued by then, each to the end of its handler.
    void DoEvents() override;
    // The page shows that the game has ended and offers a new start; this game never goes on.
    [[noreturn]] void EndProgram() override;
    // The browser's time of day.
    double SecondsSinceMidnight() override;

    // Waits until the page has queued input; the program's only loop waits here between clicks.
    void WaitForInput();

  private:
    void Redraw();

    BoardPage* page_ = nullptr;
};

}  // namespace worvane
