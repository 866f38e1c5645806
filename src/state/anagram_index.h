// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// anagram_index.h: a finished list of words, found by anagram key.
#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/text.h"

namespace worvane {

// Made once from a list of words that no longer changes, and never changed itself: it keeps its
// own copy of the words and their keys, so what it answers never depends on the list it was made
// from.
class AnagramIndex {
  public:
    AnagramIndex() = default;
    explicit AnagramIndex(std::span<const Text> words);

    std::size_t size() const { return words_.size(); }
    const Text& Word(std::size_t i) const { return words_[i]; }
    const Text& KeyAt(std::size_t i) const { return keys_[i]; }

    // The first position of each different word whose key is key, in list order.
    std::span<const int> FirstPositions(const Text& key) const;

  private:
    std::vector<Text> words_;
    std::vector<Text> keys_;
    std::unordered_map<Text, std::vector<int>> firsts_;
};

}  // namespace worvane
