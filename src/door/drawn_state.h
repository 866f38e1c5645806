// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// drawn_state.h: what a front end draws of each control, to tell which ones an input changed.
#pragma once

#include <vector>

#include "base/text.h"
#include "controls/control.h"

namespace worvane {

// Everything of a control that its drawing shows; its look never changes.
struct DrawnState {
    Text text;
    std::vector<Text> items;
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    bool enabled = false;
    bool checked = false;
    bool idle = false;  // the keyboard passes it by
    friend bool operator==(const DrawnState&, const DrawnState&) = default;
};

// One for each control of a board, in the board's order.
using DrawnBoard = std::vector<DrawnState>;

inline DrawnState DrawnStateOf(const Control& control, bool idle) {
    return {control.text,   control.items,   control.left,    control.top,     control.width,
            control.height, control.visible, control.enabled, control.checked, idle};
}

}  // namespace worvane
