// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board.cpp: creating the controls from the board's table and finding them by name.
#include "controls/board.h"

#include <algorithm>
#include <stdexcept>

namespace worvane {

namespace {

// The caption or look of one member: the row's only one, or the member's own.
template <typename Value>
const Value* ForMember(const std::vector<Value>& values, std::size_t member) {
    // Null tells Member to leave the look or text a new Control starts with.
    if (values.empty())
        return nullptr;
    // A lone value serves every member whatever its number. With more, at() is indexed by member,
    // and the constructor's CheckPerMember calls come first so that the number is always in range.
    return values.size() == 1 ? &values.front() : &values.at(member);
}

Control Member(const ControlSpec& row, std::size_t rowNumber, int index, Control* container) {
    const bool inArray = index != Control::kNoIndex;
    // Counted from the row's first index, not from zero: with indices 3 to 6, left 100 and
    // leftStep 20, index 5 is 2 from the first and lands at 140. The same number picks its caption
    // and look. A single control gets 0, so the steps don't move it.
    const int fromFirst = inArray ? index - row.indices.first : 0;
    const auto member = static_cast<std::size_t>(fromFirst);
    Control c;
    c.name = std::string(row.name);
    c.index = index;
    c.kind = row.kind;
    c.container = container;
    if (const Look* look = ForMember(row.looks, member))
        c.look = *look;
    if (const std::string_view* caption = ForMember(row.captions, member))
        c.text = FromUtf8(*caption);
    c.left = row.left + row.leftStep * fromFirst;
    c.top = row.top + row.topStep * fromFirst;
    c.width = row.width;
    c.height = row.height;
    c.visible = row.visible;
    c.enabled = row.enabled;
    c.spoken = row.spoken;
    c.row = rowNumber;
    return c;
}

// A list of more than one caption or look names every member, no more and no fewer.
void CheckPerMember(const ControlSpec& row, std::size_t given, std::size_t members) {
    // None and one pass for any number of members; three captions for four members throw.
    if (given > 1 && given != members) {
        throw std::logic_error("board table: " + std::string(row.name) + " has " +
                               std::to_string(given) + " captions or looks for " +
                               std::to_string(members) + " members");
    }
}

// The rows of one array are one control to a screen reader: one name.
void CheckSameControl(const ControlSpec& row, const Control& earlier) {
    const bool same = row.spoken.words == earlier.spoken.words &&
                      row.spoken.numbered == earlier.spoken.numbered &&
                      row.spoken.readout == earlier.spoken.readout;
    if (!same) {
        throw std::logic_error("board table: the rows of " + std::string(row.name) +
                               " differ in spoken name");
    }
}

}  // namespace

// Rows are handled strictly in table order, and a broken rule throws std::logic_error, so a faulty
// table yields no Board.
Board::Board(const std::vector<ControlSpec>& table) {
    for (std::size_t number = 0; number < table.size(); ++number) {
        const ControlSpec& row = table[number];
        const bool single = row.indices.first == Control::kNoIndex;
        Control* container = nullptr;
        if (!row.container.empty()) {
            // Find sees only controls already created, so a container's row must precede the rows
            // of what it holds. Members keep this pointer while controls_ goes on growing, so
            // controls_ must not move its elements on push_back.
            container = Find(row.container);
            if (container == nullptr) {
                throw std::logic_error("board table: container " + std::string(row.container) +
                                       " comes after " + std::string(row.name));
            }
        }
        // Both ends of the range count: indices 1 to 6 make 6 members.
        const auto members =
            single ? 1 : static_cast<std::size_t>(row.indices.last - row.indices.first + 1);
        CheckPerMember(row, row.captions.size(), members);
        CheckPerMember(row, row.looks.size(), members);
        // Searched before this row adds its own controls, so a match comes from an earlier row.
        // Each later row is held against the first control of that name, which makes all of them
        // agree.
        const auto earlier = std::find_if(controls_.begin(), controls_.end(),
                                          [&](const Control& c) { return c.name == row.name; });
        if (earlier != controls_.end())
            CheckSameControl(row, *earlier);
        if (single) {
            controls_.push_back(Member(row, number, Control::kNoIndex, container));
            continue;
        }
        for (int i = row.indices.first; i <= row.indices.last; ++i) {
            controls_.push_back(Member(row, number, i, container));
        }
    }
}

Control* Board::Find(std::string_view name, int index) {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&](const Control& c) { return c.name == name && c.index == index; });
    return it == controls_.end() ? nullptr : &*it;
}

const Control* Board::Find(std::string_view name, int index) const {
    // The cast selects the other overload, which only searches; without it this function would
    // call itself endlessly.
    return const_cast<Board*>(this)->Find(name, index);
}

bool Board::IsArray(std::string_view name) const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [&](const Control& c) { return c.name == name && c.InArray(); });
}

Control& Board::Single(std::string_view name) {
    Control* c = Find(name);
    if (c == nullptr)
        throw std::out_of_range("no control " + std::string(name));
    return *c;
}

ControlArray Board::Array(std::string_view name) {
    // Gathers by name across the whole table, so an array laid out in several rows comes back as
    // one.
    std::vector<Control*> members;
    for (Control& c : controls_) {
        if (c.name == name && c.InArray())
            members.push_back(&c);
    }
    if (members.empty())
        throw std::out_of_range("no control array " + std::string(name));
    // Table order need not be index order: a row for 4 to 6 may stand before one for 1 to 3.
    std::sort(members.begin(), members.end(),
              [](const Control* a, const Control* b) { return a->index < b->index; });
    // Each index must be one above the last, so a repeat such as 1, 2, 2 throws as well as a gap.
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (members[i]->index != members[i - 1]->index + 1) {
            throw std::logic_error("control array " + std::string(name) + " has a gap");
        }
    }
    // Read before the vector is moved from on the next line.
    const int first = members.front()->index;
    return ControlArray(first, std::move(members));
}

bool Board::Reachable(const Control& control) {
    // Starts at the control itself and ends after the outermost container, whose own container is
    // null.
    for (const Control* c = &control; c != nullptr; c = c->container) {
        if (!c->visible || !c->enabled)
            return false;
    }
    return true;
}

}  // namespace worvane
