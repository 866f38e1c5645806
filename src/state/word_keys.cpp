// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_keys.cpp: sorting a word's first six letters into its anagram key.
#include "state/word_keys.h"

#include <algorithm>

namespace worvane {

void SortIntoAnagramKey(Text& text) {
    if (text.size() > kAnagramKeyLength)
        text.resize(kAnagramKeyLength);
    std::sort(text.begin(), text.end());
}

}  // namespace worvane
