// anagram_key.h: the key the computer matches words on: a word's first six letters, sorted.
#pragma once

#include "base/text.h"

namespace worvane {

// The first six characters sorted by character code; a shorter text sorts what it has, so two
// texts share a key exactly when their first six characters are a rearrangement of each other.
Text AnagramKey(const Text& word);

// A word as its own key, for a record that is looked up by whole words.
inline Text WholeWord(const Text& word) {
    return word;
}

}  // namespace worvane
