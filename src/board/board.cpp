// board.cpp: creating the controls from the board's table and finding them by name.
#include "board/board.h"

#include <algorithm>
#include <stdexcept>

namespace worvane {

namespace {

// Builds one control of a row: a single control when index is Control::kNoIndex, otherwise the
// array member with that index.
Control Member(const ControlSpec& row, int index, Control* container) {
    Control c;
    c.name = std::string(row.name);
    c.index = index;
    c.kind = row.kind;
    c.container = container;
    c.look = row.look;
    // The two counts differ when a run starts past its origin. The Word1 row for cell 4 has first
    // 4 and origin 1, so offset is 3 and left is 360 + 480 * 3 = 1800, while member is 0.
    const int offset = index == Control::kNoIndex ? 0 : index - row.origin;
    const int member = index == Control::kNoIndex ? 0 : index - row.first;
    // One caption serves the whole run. A longer list is read by position, and at() throws
    // std::out_of_range when it is shorter than the run.
    if (!row.captions.empty()) {
        const auto& caption = row.captions.size() == 1
                                  ? row.captions.front()
                                  : row.captions.at(static_cast<std::size_t>(member));
        c.text = FromUtf8(caption);
    }
    c.left = row.left + row.leftStep * offset;
    c.top = row.top + row.topStep * offset;
    c.width = row.width;
    c.height = row.height;
    c.visible = row.visible;
    c.enabled = row.enabled;
    return c;
}

}  // namespace

Board::Board() {
    for (const ControlSpec& row : BoardTable()) {
        Control* container = nullptr;
        if (!row.container.empty()) {
            // Only controls made by earlier rows can be found, and only single ones, since the
            // lookup uses the default index. Appending to the deque later leaves this pointer
            // valid.
            container = Find(row.container);
            if (container == nullptr) {
                throw std::logic_error("board table: container " + std::string(row.container) +
                                       " comes after " + std::string(row.name));
            }
        }
        if (row.first == Control::kNoIndex) {
            controls_.push_back(Member(row, Control::kNoIndex, container));
        } else {
            for (int i = row.first; i <= row.last; ++i) {
                controls_.push_back(Member(row, i, container));
            }
        }
    }
}

Control* Board::Find(std::string_view name, int index) {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&](const Control& c) { return c.name == name && c.index == index; });
    return it == controls_.end() ? nullptr : &*it;
}

const Control* Board::Find(std::string_view name, int index) const {
    return const_cast<Board*>(this)->Find(name, index);
}

bool Board::IsArray(std::string_view name) const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [&](const Control& c) { return c.name == name && c.InArray(); });
}

Control& Board::Single(std::string_view name) {
    Control* c = Find(name);
    // A name that exists only as an array counts as absent here.
    if (c == nullptr)
        throw std::out_of_range("no control " + std::string(name));
    return *c;
}

ControlArray Board::Array(std::string_view name) {
    std::vector<Control*> members;
    for (Control& c : controls_) {
        if (c.name == name && c.InArray())
            members.push_back(&c);
    }
    if (members.empty())
        throw std::out_of_range("no control array " + std::string(name));
    // Rows of one array may come in any order: Option1 1 to 6 stands in the table before Option1
    // 0.
    std::sort(members.begin(), members.end(),
              [](const Control* a, const Control* b) { return a->index < b->index; });
    for (std::size_t i = 1; i < members.size(); ++i) {
        // A repeated index fails this test just as a skipped one does.
        if (members[i]->index != members[i - 1]->index + 1) {
            throw std::logic_error("control array " + std::string(name) + " has a gap");
        }
    }
    const int first = members.front()->index;
    return ControlArray(first, std::move(members));
}

bool Board::Reachable(const Control& control) {
    // Climbs from the control to the window, where container is null, so one hidden or disabled
    // frame makes everything inside it unreachable.
    for (const Control* c = &control; c != nullptr; c = c->container) {
        if (!c->visible || !c->enabled)
            return false;
    }
    return true;
}

}  // namespace worvane
