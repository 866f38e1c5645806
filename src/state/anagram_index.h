// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// anagram_index.h: a finished list of words, found by anagram key.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "base/text.h"

namespace worvane {

// Made once from a list of words that no longer changes, and never changed itself. For every
// anagram key it holds the first place of each different word with that key, with a copy of the
// word, so what it answers never depends on the list it was made from.
class AnagramIndex {
  public:
    struct Place {
        int position;
        Text word;
    };

    AnagramIndex() = default;
    explicit AnagramIndex(std::span<const Text> words);

    // The first places of the different words whose key is key, in list order.
    std::span<const Place> FirstPlaces(const Text& key) const;

  private:
    std::unordered_map<Text, std::vector<Place>> byKey_;
};

}  // namespace worvane
