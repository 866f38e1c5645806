// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// literal_search.h: the computer's word search step by step as its rules spell it out, every key
// worked out again and the used record scanned for every candidate; the yardstick that the game's
// search is timed and checked against.
#pragma once

#include <array>
#include <cmath>
#include <utility>

#include "state/worvane.h"

namespace worvane::literal {

// Six one-character strings (empty past the end), passes over the neighbouring pairs until one
// exchanges nothing, joined again.
inline void SortLetters(Worvane& g) {
    std::array<Text, 6> parts;
    for (std::size_t k = 0; k < parts.size(); ++k)
        parts[k] = k < g.LetterKey.size() ? Text(1, g.LetterKey[k]) : Text();
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
            if (parts[k] > parts[k + 1]) {
                std::swap(parts[k], parts[k + 1]);
                exchanged = true;
            }
        }
    }
    g.LetterKey.clear();
    for (const Text& part : parts) g.LetterKey += part;
}

// The whole record from entry 0 to UsedWordCount, without stopping at a match.
inline bool InUsedRecord(const Worvane& g, const Text& word) {
    bool found = false;
    for (int k = 0; k <= g.UsedWordCount; ++k) {
        if (g.UsedWords[static_cast<std::size_t>(k)] == word)
            found = true;
    }
    return found;
}

inline void CheckWordUsed(Worvane& g) {
    g.WordIsUsed = InUsedRecord(g, g.WordToCheck) ? kTrue : kFalse;
}

// How many candidates from the front of the list the level searches. Level is at least 1.
inline int SearchRange(const Worvane& g) {
    const int divisor = g.Level <= 1 ? g.Level : 2 * g.Level;
    return static_cast<int>(std::nearbyint(static_cast<double>(g.CandidateCount) / divisor));
}

// The search without the playing: the position of the candidate the computer would play, or -1.
// It leaves LetterKey, WordToCheck and WordIsUsed as the search does. (Its own steps are named in
// full: the game's functions of the same names are found beside them by the argument's type.)
inline int FindComputerWord(Worvane& g) {
    g.LetterKey.clear();
    for (int i = 1; i <= 6; ++i) g.LetterKey += g.MyLetters(i).text;
    literal::SortLetters(g);
    const Text rackKey = g.LetterKey;

    const int n = literal::SearchRange(g);
    for (int i = 1; i <= n; ++i) {
        const Text& w = std::as_const(g.Candidates)[static_cast<std::size_t>(i - 1)];
        g.LetterKey = w;
        literal::SortLetters(g);
        g.WordToCheck = w;
        literal::CheckWordUsed(g);
        if (g.LetterKey == rackKey && g.WordIsUsed == kFalse)
            return i - 1;
    }
    return -1;
}

}  // namespace worvane::literal
