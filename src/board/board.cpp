// board.cpp: creating the controls from the board's table and finding them by name.
#include "board/board.h"

#include <algorithm>
#include <stdexcept>

namespace worvane {

namespace {

Control Member(const ControlSpec& spec, int index, Control* container) {
    Control c;
    c.name = std::string(spec.name);
    c.index = index;
    c.kind = spec.kind;
    c.container = container;
    c.look = spec.look;
    const int offset = index == Control::kNoIndex ? 0 : index - spec.origin;
    const int member = index == Control::kNoIndex ? 0 : index - spec.first;
    if (!spec.captions.empty()) {
        const auto& caption = spec.captions.size() == 1
                                  ? spec.captions.front()
                                  : spec.captions.at(static_cast<std::size_t>(member));
        c.text = FromUtf8(caption);
    }
    c.left = spec.left + spec.leftStep * offset;
    c.top = spec.top + spec.topStep * offset;
    c.width = spec.width;
    c.height = spec.height;
    c.visible = spec.visible;
    c.enabled = spec.enabled;
    return c;
}

}  // namespace

Board::Board() {
    for (const ControlSpec& spec : BoardTable()) {
        Control* container = nullptr;
        if (!spec.container.empty()) {
            container = Find(spec.container);
            if (container == nullptr) {
                throw std::logic_error("board table: container " + std::string(spec.container) +
                                       " comes after " + std::string(spec.name));
            }
        }
        if (spec.first == Control::kNoIndex) {
            controls_.push_back(Member(spec, Control::kNoIndex, container));
        } else {
            for (int i = spec.first; i <= spec.last; ++i) {
                controls_.push_back(Member(spec, i, container));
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
    std::sort(members.begin(), members.end(),
              [](const Control* a, const Control* b) { return a->index < b->index; });
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (members[i]->index != members[i - 1]->index + 1) {
            throw std::logic_error("control array " + std::string(name) + " has a gap");
        }
    }
    const int first = members.front()->index;
    return ControlArray(first, std::move(members));
}

bool Board::Reachable(const Control& control) {
    for (const Control* c = &control; c != nullptr; c = c->container) {
        if (!c->visible || !c->enabled)
            return false;
    }
    return true;
}

}  // namespace worvane
