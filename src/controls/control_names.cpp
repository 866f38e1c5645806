// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control_names.cpp: screen-reader names for the board's controls, from their rows' spoken names
// and captions.
#include "controls/control_names.h"

namespace worvane {

Text AccessibleName(const Control& control) {
    const SpokenName& spoken = control.spoken;
    if (!spoken.words.empty()) {
        return spoken.numbered && control.InArray() ? Text(spoken.words) + Decimal(control.index)
                                                    : Text(spoken.words);
    }
    // A list box is known by the frame around it ("Used Words").
    if (control.kind == ControlKind::ListBox && control.container != nullptr)
        return control.container->text;
    return control.text;
}

}  // namespace worvane
