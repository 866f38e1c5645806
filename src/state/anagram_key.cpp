// anagram_key.cpp: sorting a word's first six letters into its anagram key.
#include "state/anagram_key.h"

#include <algorithm>

namespace worvane {

namespace {

constexpr std::size_t kKeyLength = 6;

}  // namespace

Text AnagramKey(const Text& word) {
    Text key = word.substr(0, kKeyLength);
    std::sort(key.begin(), key.end());
    return key;
}

}  // namespace worvane
