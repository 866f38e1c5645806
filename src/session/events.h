// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// events.h: whether a click on a control reaches one of the game's handlers.
#pragma once

#include "controls/control.h"

namespace worvane {

bool HasClickHandler(const Control& control);

// Whether the control's handler, as the board stands, ignores a click outright: a lay-out box
// whose letter has gone down, a secret letter already shown. The keyboard passes these by.
bool IgnoresClicksNow(const Control& control);

}  // namespace worvane
