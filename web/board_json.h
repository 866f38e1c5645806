// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_json.h: the board and its state as the JSON the page builds and draws from.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "door/game.h"

namespace worvane {

class BoardJson {
  public:
    explicit BoardJson(const Game& game);

    // Every control of the board, with its look, its screen-reader name and its place in the
    // Tab order, so the page builds its elements once.
    std::string Board() const;
    // The state of every control and of the window, which the page draws.
    std::string State() const;

    // The page names a control by its place in the board's table.
    int IdOf(const Control& control) const { return idOf_.at(&control); }
    const Control* ById(unsigned long id) const { return id < byId_.size() ? byId_[id] : nullptr; }

  private:
    const Game& game_;
    std::vector<const Control*> byId_;
    std::unordered_map<const Control*, int> idOf_;
};

}  // namespace worvane
