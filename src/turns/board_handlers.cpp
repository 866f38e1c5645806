// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_handlers.cpp: the board's rows name their handlers as methods; these pass each click on
// to the turns' own function.
#include "turns/turns.h"

namespace worvane {

void Worvane::Command3_Click() {
    worvane::Command3_Click(*this);
}
void Worvane::Command13_Click() {
    worvane::Command13_Click(*this);
}
void Worvane::Command14_Click() {
    worvane::Command14_Click(*this);
}
void Worvane::Command8_Click() {
    worvane::Command8_Click(*this);
}
bool Worvane::GoIsEnding() const {
    return worvane::GoIsEnding(*this);
}

}  // namespace worvane
