// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_snapshot.cpp: comparing the board's controls with an earlier copy.
#include "board_snapshot.h"

#include <stdexcept>

namespace worvane::test {

namespace {

// A property counts as changed only if it is compared here, so a test that watches another one
// needs it added.
bool SameState(const Control& a, const Control& b) {
    return a.text == b.text && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.height == b.height && a.visible == b.visible && a.enabled == b.enabled &&
           a.checked == b.checked && a.items == b.items;
}

}  // namespace

// Controls() is called twice, so both calls must reach the same container for the iterators to
// pair up.
BoardSnapshot::BoardSnapshot(const Board& board)
    : controls_(board.Controls().begin(), board.Controls().end()) {}

std::vector<std::string> BoardSnapshot::ChangedIn(const Board& board) const {
    // Controls are matched by index alone, so a different count is refused before the loop can
    // read past the shorter list.
    if (board.Controls().size() != controls_.size())
        throw std::logic_error("snapshot of another board");
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (!SameState(controls_[i], board.Controls()[i]))
            changed.push_back(controls_[i].DisplayName());
    }
    return changed;
}

}  // namespace worvane::test
