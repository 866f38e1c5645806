// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// anagram_index.cpp: making the index of a finished word list, and looking a key up in it.
#include "state/anagram_index.h"

#include <string_view>
#include <unordered_set>

#include "state/word_keys.h"

namespace worvane {

AnagramIndex::AnagramIndex(std::span<const Text> words) : words_(words.begin(), words.end()) {
    keys_.reserve(words_.size());
    std::unordered_set<std::u32string_view> seen;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        keys_.push_back(AnagramKey(words_[i]));
        if (seen.insert(words_[i]).second)
            firsts_[keys_[i]].push_back(static_cast<int>(i));
    }
}

std::span<const int> AnagramIndex::FirstPositions(const Text& key) const {
    const auto it = firsts_.find(key);
    if (it == firsts_.end())
        return {};
    return it->second;
}

}  // namespace worvane
