// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control.cpp: naming controls and indexing control arrays.
#include "controls/control.h"

#include <stdexcept>

namespace worvane {

std::string Control::DisplayName() const {
    return InArray() ? name + "(" + std::to_string(index) + ")" : name;
}

ControlArray::ControlArray(int first, std::vector<Control*> members)
    : first_(first), members_(std::move(members)) {}

void ControlArray::ThrowOutOfRange(int index) {
    throw std::out_of_range("control array index " + std::to_string(index));
}

}  // namespace worvane
