// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_page.h: the board as the page draws it, and the page's input fed to the game.
#pragma once

#include <string>

#include "board_json.h"
#include "door/game.h"

namespace worvane {

class BoardPage {
  public:
    // Hands the page every control of the board, with its look, its screen-reader name and its
    // place in the Tab order, so the page builds its elements once.
    explicit BoardPage(Game& game);

    // Hands the page the state of every control and of the window; it redraws from that.
    void Redraw();
    // The state Redraw hands the page, as JSON.
    std::string StateJson() const;
    // Gives the focus to the first control Tab reaches, where no control has it.
    void SettleFocus();

    // Runs the input the page has queued, in order, each click to the end of its handler, and
    // redraws after each.
    void RunQueuedInput();
    // How the game ended, for the page's last screen, in UTF-8.
    std::string EndingWords() const;

  private:
    void Dispatch(const std::string& input);
    const Control* Focused() const;

    Game& game_;
    BoardJson json_;
};

}  // namespace worvane
