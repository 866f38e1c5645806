// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// control_names.h: what each control is called for a screen reader, from the board's data.
#pragma once

#include "base/text.h"
#include "controls/control.h"

namespace worvane {

// "Your letter 3", "Secret word 2, letter 4", a button's caption...; empty for a control the
// player never works with (the red backdrop, a caption-less frame). Punctuation a screen
// reader would speak as a word is left out, as in Speakable.
Text AccessibleName(const Control& control);

// A text the board shows, as a screen reader should speak it: without the colons, dashes,
// brackets and plus signs a synthesizer reads out as words ("My Word:amused" gives
// "My Word amused", "The Words (Buy Letters)" "The Words, Buy Letters").
Text Speakable(std::u32string_view shown);

}  // namespace worvane
