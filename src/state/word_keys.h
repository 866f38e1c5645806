// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_keys.h: the anagram key that words are matched and indexed by.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/text.h"

namespace worvane {

// Words are matched on their first six letters: a word of the game is six letters long.
constexpr std::size_t kAnagramKeyLength = 6;

// Turns text into its anagram key: the first six characters sorted by character code. A shorter
// text sorts what it has, so two texts share a key exactly when their first six characters are a
// rearrangement of each other.
void SortIntoAnagramKey(Text& text);

inline Text AnagramKey(const Text& word) {
    Text key = word;
    SortIntoAnagramKey(key);
    return key;
}

}  // namespace worvane
