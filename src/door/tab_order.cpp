// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// tab_order.cpp: the keyboard's way round the board, shared by every front end.
#include "door/tab_order.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "door/board_table.h"

namespace worvane {

// The answer depends on the control's kind, lock, handler and readout mark, not on whether it is
// hidden, disabled or idle, so TabOrder can list a control that TakesTabNow refuses for the
// moment.
bool TakesTab(const Control& control, bool screenReader) {
    // Tested before the kind, so a marked label or locked box becomes a stop that the switch below
    // would refuse.
    if (screenReader && control.spoken.readout)
        return true;
    switch (control.kind) {
        case ControlKind::TextBox:
            return !control.look.locked || HasClickHandler(control);
        case ControlKind::Button:
            return HasClickHandler(control);
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::ListBox:
            return true;
        case ControlKind::Frame:
        case ControlKind::Label:
            return false;
    }
    return false;
}

bool IdleNow(const Worvane& game, const Control& control) {
    return IgnoresClickNow(game, control) ||
           (control.kind == ControlKind::ListBox && control.items.empty());
}

bool TakesTabNow(const Worvane& game, const Control& control, bool screenReader) {
    return TakesTab(control, screenReader) && Board::Reachable(control) && !IdleNow(game, control);
}

std::vector<const Control*> TabOrder(const Board& board, bool screenReader) {
    // Row numbers count from 0 in the order of Controls(). They are keyed by address, as is the
    // returned order, so the board's controls must stay where they are in memory.
    std::unordered_map<const Control*, int> row;
    for (const Control& control : board.Controls()) {
        row.emplace(&control, static_cast<int>(row.size()));
    }
    struct Place {
        double left = 0, top = 0;
        std::vector<int> rows;  // the table rows from the frame on the window down to the control
        // Spelt out: not every standard library compares vectors with <=>.
        bool operator<(const Place& other) const {
            return std::tie(left, top, rows) < std::tie(other.left, other.top, other.rows);
        }
    };
    // The climb ends at the outermost container, which gives left and top but no row of its own. A
    // button at row 7, in a frame at row 4, in an outermost frame, gets rows {4, 7}; a neighbour
    // at row 5 directly in the outermost frame gets {5} and follows it. A control with no
    // container has no rows.
    auto placeOf = [&](const Control* c) {
        Place place;
        for (; c->container != nullptr; c = c->container)
            place.rows.insert(place.rows.begin(), row.at(c));
        place.left = c->left;
        place.top = c->top;
        return place;
    };
    // Each control's place worked out once, not at every comparison of the sort.
    std::vector<std::pair<Place, const Control*>> placed;
    for (const Control& control : board.Controls()) {
        if (TakesTab(control, screenReader))
            placed.emplace_back(placeOf(&control), &control);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Control*> order;
    order.reserve(placed.size());
    for (const auto& entry : placed) order.push_back(entry.second);
    return order;
}

const Control& NextOption(const Worvane& game, const Control& option, int step) {
    std::vector<const Control*> group;
    for (const Control& c : game.board().Controls()) {
        // The option itself joins even when Tab passes it by, so the search below finds it and n
        // is at least 1. It must be an option button of this game's board.
        if (c.kind == ControlKind::OptionButton && c.container == option.container &&
            (&c == &option || TakesTabNow(game, c)))
            group.push_back(&c);
    }
    const auto at = std::find(group.begin(), group.end(), &option);
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    // Stepping back adds n - 1 because a negative remainder would stay negative: of three, the
    // first goes to (0 + 2) % 3 = 2, the last.
    const std::ptrdiff_t next = ((at - group.begin()) + (step < 0 ? n - 1 : 1)) % n;
    return *group[static_cast<std::size_t>(next)];
}

const Control* FocusAfterPress(const Worvane& game, const std::vector<const Control*>& order,
                               const Control* pressed, const Control* focused, bool screenReader) {
    if (pressed != nullptr && TakesTabNow(game, *pressed, screenReader))
        return pressed;
    if (pressed == nullptr && focused != nullptr && TakesTabNow(game, *focused, screenReader))
        return nullptr;
    // Each round widens the search by one frame. The null frame stands for the whole board and is
    // the last round, so its container is never read.
    for (const Control* frame = pressed != nullptr ? pressed->container : nullptr;;
         frame = frame->container) {
        for (const Control* c : order) {
            bool inside = frame == nullptr;
            // Climbing all the containers counts controls in nested frames as inside too.
            for (const Control* up = c->container; !inside && up != nullptr; up = up->container)
                inside = up == frame;
            if (inside && TakesTabNow(game, *c, screenReader))
                return c;
        }
        if (frame == nullptr)
            return nullptr;
    }
}

}  // namespace worvane
