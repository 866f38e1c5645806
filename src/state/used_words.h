// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// used_words.h: the record of the computer's played words, which knows where each word first
// stands in it and in the list the computer searches.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text.h"
#include "state/word_keys.h"

namespace worvane {

// Reads like an array of N texts, all empty at first, and is written only through Set. Every
// word of the record, and of the list that List files, is kept by its anagram key with where it
// first stands in each: whether a word stands among the first entries is one look-up and a glance
// along its few anagrams, and so is the computer's search of a rack, which then compares no text.
template <std::size_t N>
class UsedWords {
  public:
    // Where a word stands nowhere, past every entry and every place in the list.
    static constexpr long long kNowhere = std::numeric_limits<long long>::max();

    // A word of the record or of the list, with its first entry and its first place in the list.
    struct Anagram {
        Text word;
        long long entry = kNowhere;
        long long listed = kNowhere;
    };

    UsedWords() { File(Text()).entry = 0; }

    const Text& operator[](std::size_t i) const { return words_[i]; }
    const Text* begin() const { return words_.data(); }
    const Text* end() const { return words_.data() + N; }
    const Text* data() const { return words_.data(); }
    static constexpr std::size_t size() { return N; }

    void Set(std::size_t i, const Text& word) {
        const Text old = std::exchange(words_[i], word);
        if (old == word)
            return;
        const auto at = static_cast<long long>(i);
        // The old word's first entry moves on to its next copy, if it has one.
        if (Anagram& gone = File(old); gone.entry == at) {
            std::size_t next = i + 1;
            while (next < N && words_[next] != old) ++next;
            gone.entry = next < N ? static_cast<long long>(next) : kNowhere;
            // A word in neither the record nor the list is forgotten, so that writing the
            // record over and over cannot grow it.
            if (gone.entry == kNowhere && gone.listed == kNowhere)
                Forget(old);
        }
        Anagram& added = File(word);
        added.entry = std::min(added.entry, at);
    }

    // Files the words of the list the computer searches, in place of the last list's.
    void List(std::span<const Text> words) {
        for (auto& [key, anagrams] : anagrams_) {
            std::erase_if(anagrams, [](const Anagram& a) { return a.entry == kNowhere; });
            for (Anagram& a : anagrams) a.listed = kNowhere;
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            Anagram& a = File(words[i]);
            a.listed = std::min(a.listed, static_cast<long long>(i));
        }
    }

    // Whether word stands in one of the entries 0 to last.
    bool Within(const Text& word, long long last) const {
        const auto it = anagrams_.find(AnagramKey(word));
        if (it == anagrams_.end())
            return false;
        const auto a = Find(it->second, word);
        return a != it->second.end() && a->entry <= last;
    }

    // Of the listed words whose anagram key is key, the first in the list before place end that
    // stands in none of the entries 0 to last; none if every one does.
    const Anagram* FirstUnplayed(const Text& key, long long end, long long last) const {
        const auto it = anagrams_.find(key);
        if (it == anagrams_.end())
            return nullptr;
        const Anagram* first = nullptr;
        for (const Anagram& a : it->second) {
            if (a.listed < end && a.entry > last && (first == nullptr || a.listed < first->listed))
                first = &a;
        }
        return first;
    }

  private:
    // Anagrams mostly differ in their first letter: a comparison letter by letter that stops at
    // the first difference is the quickest. (== on char32_t text orders the two texts in full.)
    template <typename Anagrams>
    static auto Find(Anagrams& anagrams, const Text& word) {
        // Iterator forms: the browser build's library has no std::ranges algorithms.
        return std::find_if(anagrams.begin(), anagrams.end(), [&word](const Anagram& a) {
            return std::equal(a.word.begin(), a.word.end(), word.begin(), word.end(),
                              std::equal_to<>());
        });
    }

    // The word's anagram, added where it stands nowhere yet.
    Anagram& File(const Text& word) {
        std::vector<Anagram>& anagrams = anagrams_[AnagramKey(word)];
        const auto it = Find(anagrams, word);
        return it != anagrams.end() ? *it : anagrams.emplace_back(Anagram{word});
    }

    void Forget(const Text& word) {
        std::vector<Anagram>& anagrams = anagrams_.find(AnagramKey(word))->second;
        anagrams.erase(Find(anagrams, word));
    }

    std::array<Text, N> words_{};
    // Every word of the record and of the list, by anagram key.
    std::unordered_map<Text, std::vector<Anagram>> anagrams_;
};

}  // namespace worvane
