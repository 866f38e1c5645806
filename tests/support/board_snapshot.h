// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_snapshot.h: a copy of every control's state, to tell which controls a handler changed.
#pragma once

#include <string>
#include <vector>

#include "controls/board.h"

namespace worvane::test {

class BoardSnapshot {
  public:
    explicit BoardSnapshot(const Board& board);

    // Display names ("Text1(3)") of the controls whose text, place, size, visibility, enabled or
    // checked state or list entries differ now from when the snapshot was taken, in board order.
    std::vector<std::string> ChangedIn(const Board& board) const;

  private:
    std::vector<Control> controls_;
};

}  // namespace worvane::test
