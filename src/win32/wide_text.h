// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// wide_text.h: the game's text to and from Windows' UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace worvane {

// A letter beyond the Basic Multilingual Plane becomes its surrogate pair.
std::wstring ToWide(std::u32string_view text);
// A stray surrogate becomes U+FFFD.
Text FromWide(std::wstring_view wide);

}  // namespace worvane
