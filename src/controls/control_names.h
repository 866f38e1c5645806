// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control_names.h: what each control is called for a screen reader, from the board's data.
#pragma once

#include "base/text.h"
#include "controls/control.h"

namespace worvane {

// "Your letter 3", "Secret word 2, letter 4", a button's caption...; empty for a control the
// player never works with (the red backdrop, a caption-less frame).
Text AccessibleName(const Control& control);

}  // namespace worvane
