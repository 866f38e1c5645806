// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// letter_moves.h: the two ways a letter changes place, neither of which can lose or copy one.
#pragma once

#include "base/text.h"

namespace worvane {

// Two places trade what they hold; with one of them empty, this moves a letter.
inline void ExchangeLetters(Text& a, Text& b) {
    if (&a != &b)
        a.swap(b);
}

// Moves a letter into a place only when that place is empty; otherwise nothing happens.
inline bool PutLetter(Text& from, Text& to) {
    if (!to.empty())
        return false;
    ExchangeLetters(from, to);
    return true;
}

}  // namespace worvane
