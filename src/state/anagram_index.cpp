// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// anagram_index.cpp: making the index of a finished word list, and looking a key up in it.
#include "state/anagram_index.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "state/word_keys.h"

namespace worvane {

AnagramIndex::AnagramIndex(std::span<const Text> words) {
    std::unordered_set<std::u32string_view> seen;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (seen.insert(words[i]).second)
            places_.push_back({AnagramKey(words[i]), static_cast<int>(i), words[i]});
    }
    std::ranges::sort(places_, {}, [](const Place& p) { return std::tie(p.key, p.position); });
}

std::span<const AnagramIndex::Place> AnagramIndex::FirstPlaces(std::u32string_view key) const {
    const auto [first, last] = std::ranges::equal_range(places_, key, std::less<>{}, &Place::key);
    return {first, last};
}

}  // namespace worvane
