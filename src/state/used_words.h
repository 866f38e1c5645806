// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// used_words.h: the record of the computer's played words, which knows where each word first
// stands.
#pragma once

#include <array>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "base/text.h"

namespace worvane {

// Reads like an array of N texts, all empty at first, and is written only through Set, which
// keeps the first entry of every word up to date; whether a word stands among the first entries
// is then one look-up instead of a walk along the record.
template <std::size_t N>
class UsedWords {
  public:
    UsedWords() { firstAt_.emplace(Text(), 0); }

    const Text& operator[](std::size_t i) const { return words_[i]; }
    const Text* begin() const { return words_.data(); }
    const Text* end() const { return words_.data() + N; }
    const Text* data() const { return words_.data(); }
    static constexpr std::size_t size() { return N; }

    void Set(std::size_t i, const Text& word) {
        const Text old = std::exchange(words_[i], word);
        if (old == word)
            return;
        // The old word's first entry moves on to its next copy, if it has one.
        if (const auto it = firstAt_.find(old); it->second == i) {
            std::size_t next = i + 1;
            while (next < N && words_[next] != old) ++next;
            if (next < N)
                it->second = next;
            else
                firstAt_.erase(it);
        }
        const auto [it, added] = firstAt_.try_emplace(word, i);
        if (!added && i < it->second)
            it->second = i;
    }

    // Whether word stands in one of the entries 0 to last.
    bool Within(const Text& word, long long last) const {
        const auto it = firstAt_.find(word);
        return it != firstAt_.end() && static_cast<long long>(it->second) <= last;
    }

  private:
    std::array<Text, N> words_{};
    std::unordered_map<Text, std::size_t> firstAt_;  // every word in the record, at its first entry
};

}  // namespace worvane
