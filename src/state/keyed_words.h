// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// keyed_words.h: a fixed row of words that knows, for every key, where its different words stand.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text.h"

namespace worvane {

// Reads and writes like an array of N texts. Beside the texts it keeps each entry's key and, for
// every key, the first position of each different word with that key, in row order. Finding the
// earliest word with a given key, or whether a word stands among the first entries, then looks at
// those few positions instead of walking the row.
//
// A write through a non-const accessor leaves the index to be rebuilt at the next look-up, so the
// row can be filled like a plain array; Set() keeps the index current, for writes during play. A
// reference or pointer taken for writing must not be written through after a look-up.
//
// KeyOf::Of(word) gives a word's key, as a text or a view of one.
template <std::size_t N, typename KeyOf>
class KeyedWords {
  public:
    const Text& operator[](std::size_t i) const { return words_[i]; }
    Text& operator[](std::size_t i) {
        stale_ = true;
        return words_[i];
    }
    const Text* begin() const { return words_.data(); }
    const Text* end() const { return words_.data() + N; }
    Text* begin() {
        stale_ = true;
        return words_.data();
    }
    Text* end() {
        stale_ = true;
        return words_.data() + N;
    }
    const Text* data() const { return words_.data(); }
    static constexpr std::size_t size() { return N; }

    // The key of entry i.
    const Text& KeyAt(std::size_t i) const {
        Refresh();
        return keys_[i];
    }

    // The first position of each different word whose key is key, in ascending order.
    std::span<const int> FirstPositions(std::u32string_view key) const {
        Refresh();
        const auto it = index_.find(key);
        if (it == index_.end())
            return {};
        return it->second;
    }

    // Whether word stands in one of the entries 0 to last.
    bool Within(const Text& word, long long last) const {
        for (const int p : FirstPositions(KeyOf::Of(word))) {
            if (words_[static_cast<std::size_t>(p)] == word)
                return p <= last;
        }
        return false;
    }

    // Writes entry i and keeps the index current.
    void Set(std::size_t i, const Text& word) {
        if (stale_ || words_[i] == word) {
            words_[i] = word;
            return;
        }
        const int at = static_cast<int>(i);
        const std::vector<int>& oldFirsts = index_[keys_[i]];
        if (std::find(oldFirsts.begin(), oldFirsts.end(), at) != oldFirsts.end()) {
            // Entry i was its word's first place; finding the next copy is a rebuild's work.
            words_[i] = word;
            stale_ = true;
            return;
        }
        words_[i] = word;
        keys_[i] = KeyOf::Of(word);
        std::vector<int>& firsts = index_[keys_[i]];
        const auto same = std::find_if(firsts.begin(), firsts.end(), [&](int p) {
            return p != at && words_[static_cast<std::size_t>(p)] == word;
        });
        if (same != firsts.end()) {
            if (*same < at)
                return;
            firsts.erase(same);
        }
        firsts.insert(std::upper_bound(firsts.begin(), firsts.end(), at), at);
    }

    // Rebuilds the index now, so that the next look-up need not.
    void Reindex() const {
        index_.clear();
        for (std::size_t i = 0; i < N; ++i) {
            keys_[i] = KeyOf::Of(words_[i]);
            std::vector<int>& firsts = index_[keys_[i]];
            const bool seen = std::any_of(firsts.begin(), firsts.end(), [&](int p) {
                return words_[static_cast<std::size_t>(p)] == words_[i];
            });
            if (!seen)
                firsts.push_back(static_cast<int>(i));
        }
        stale_ = false;
    }

  private:
    // Looks keys up by view, so a search need not copy the key it holds.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view key) const {
            return std::hash<std::u32string_view>{}(key);
        }
    };

    void Refresh() const {
        if (stale_)
            Reindex();
    }

    std::array<Text, N> words_{};
    mutable std::array<Text, N> keys_{};
    mutable std::unordered_map<Text, std::vector<int>, KeyHash, std::equal_to<>> index_;
    mutable bool stale_ = true;
};

}  // namespace worvane
