// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// events.h: whether a click on a control reaches one of the game's handlers.
#pragma once

#include "controls/control.h"

namespace worvane {

// Whether the control's row gives it a click handler; a click on any other does nothing.
bool HasClickHandler(const Control& control);

}  // namespace worvane
