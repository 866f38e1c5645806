// word_keys.cpp: sorting a word's first six letters into its anagram key.
#include "state/word_keys.h"

#include <algorithm>

namespace worvane {

namespace {

constexpr std::size_t kKeyLength = 6;

}  // namespace

void SortIntoAnagramKey(Text& text) {
    if (text.size() > kKeyLength)
        text.resize(kKeyLength);
    std::sort(text.begin(), text.end());
}

}  // namespace worvane
