// events.cpp: which handler a click on each control reaches.
#include <algorithm>
#include <string_view>

#include "state/worvane.h"

namespace worvane {

namespace {

struct Route {
    std::string_view control;
    void (Worvane::*plain)() = nullptr;
    void (Worvane::*indexed)(int) = nullptr;
};

// Controls missing here have no click handler: a click on them does nothing.
constexpr Route kRoutes[] = {
    {.control = "Option1", .indexed = &Worvane::Option1_Click},
    {.control = "Command1", .plain = &Worvane::Command1_Click},
};

const Route* RouteOf(const Control& control) {
    const auto* it = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                  [&](const Route& r) { return r.control == control.name; });
    return it == std::end(kRoutes) ? nullptr : it;
}

}  // namespace

bool Worvane::HasClickHandler(const Control& control) const {
    return RouteOf(control) != nullptr;
}

void Worvane::Click(Control& control) {
    // What the toolkit does with any click, before the game hears of it.
    if (control.kind == ControlKind::OptionButton) {
        for (Control& other : board_.Controls()) {
            if (other.kind == ControlKind::OptionButton && other.container == control.container) {
                other.checked = &other == &control;
            }
        }
    } else if (control.kind == ControlKind::CheckBox) {
        control.checked = !control.checked;
    }

    const Route* route = RouteOf(control);
    if (route == nullptr)
        return;
    if (route->indexed != nullptr) {
        (this->*route->indexed)(control.index);
    } else {
        (this->*route->plain)();
    }
}

}  // namespace worvane
