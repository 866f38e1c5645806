// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// used_words.h: the record of the computer's played words, which knows where each word first
// stands.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text.h"
#include "state/word_keys.h"

namespace worvane {

// Reads like an array of N texts, all empty at first, and is written only through Set, which
// keeps the first entry of every word up to date, filed by the word's anagram key: whether a word
// stands among the first entries is then one look-up and a glance along its few anagrams, and a
// search of one rack's anagrams needs the look-up only once.
template <std::size_t N>
class UsedWords {
  public:
    // A word of the record and its first entry.
    struct First {
        Text word;
        std::size_t at = 0;
    };

    UsedWords() { firsts_[Text()].push_back({Text(), 0}); }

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
        std::vector<First>& olds = firsts_.find(AnagramKey(old))->second;
        if (const auto it = Find(olds, old); it->at == i) {
            std::size_t next = i + 1;
            while (next < N && words_[next] != old) ++next;
            if (next < N)
                it->at = next;
            else
                olds.erase(it);
        }
        std::vector<First>& news = firsts_[AnagramKey(word)];
        if (const auto it = Find(news, word); it == news.end())
            news.push_back({word, i});
        else if (i < it->at)
            it->at = i;
    }

    // The words of the record whose anagram key is key, each with its first entry.
    std::span<const First> WithKey(const Text& key) const {
        const auto it = firsts_.find(key);
        if (it == firsts_.end())
            return {};
        return it->second;
    }

    // Whether word stands in one of the entries 0 to last. The first form is given the words of
    // the record with word's anagram key.
    static bool Within(std::span<const First> anagrams, const Text& word, long long last) {
        const auto it = Find(anagrams, word);
        return it != anagrams.end() && static_cast<long long>(it->at) <= last;
    }
    bool Within(const Text& word, long long last) const {
        return Within(WithKey(AnagramKey(word)), word, last);
    }

  private:
    // Anagrams mostly differ in their first letter: a comparison letter by letter that stops at
    // the first difference is the quickest. (== on char32_t text orders the two texts in full.)
    template <typename Firsts>
    static auto Find(Firsts& firsts, const Text& word) {
        // Iterator forms: the browser build's library has no std::ranges algorithms.
        return std::find_if(firsts.begin(), firsts.end(), [&word](const First& f) {
            return std::equal(f.word.begin(), f.word.end(), word.begin(), word.end(),
                              std::equal_to<>());
        });
    }

    std::array<Text, N> words_{};
    // Every word in the record at its first entry, by anagram key.
    std::unordered_map<Text, std::vector<First>> firsts_;
};

}  // namespace worvane
