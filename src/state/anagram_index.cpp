// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// anagram_index.cpp: making the index of a finished word list, and looking a key up in it.
#include "state/anagram_index.h"

#include <string_view>
#include <unordered_set>

#include "state/word_keys.h"

namespace worvane {

AnagramIndex::AnagramIndex(std::span<const Text> words) {
    std::unordered_set<std::u32string_view> seen;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (seen.insert(words[i]).second)
            byKey_[AnagramKey(words[i])].push_back({static_cast<int>(i), words[i]});
    }
}

std::span<const AnagramIndex::Place> AnagramIndex::FirstPlaces(const Text& key) const {
    const auto it = byKey_.find(key);
    if (it == byKey_.end())
        return {};
    return it->second;
}

}  // namespace worvane
