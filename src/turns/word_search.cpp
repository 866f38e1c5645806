// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_search.cpp: the computer's search of its candidates for a word of its six letters, the
// record of the words it has played, and playing the word it finds.
//
// How the search goes. The computer may play a candidate whose anagram key (its first six
// letters sorted) is the key of its own six letters and that it has not played since the program
// started, and it looks only at the first n candidates, n falling with the level. Of those it
// plays the one earliest in the list. Taken literally that is a walk along the first n
// candidates, working out each one's key and walking the record of played words for each: up to
// 2,000 keys and 2,000 walks of 251 entries, for every one of the 36 trial exchanges of a go.
//
// Why it has an index. The candidates stay as they are for a whole game and the record only
// grows, so the search files both once, each in a standard map beside the array it files: each
// played word with the first entry that holds it, as it is recorded (UsedWordEntries), and the
// places of the candidates not yet played by anagram key, when the set-up has listed them: the
// first place of each key (FirstAnagram) and from each place the next of its key (NextAnagram).
// A word the computer plays leaves that chain as it enters the record, for a played word stays
// played. A search is then one look-up of the rack's key: the first place filed under it is the
// word to play, if it lies within the first n. Only the places of the set-up's first pass are
// filed, so each candidate is filed once: the later passes repeat the first, and a repeat stands
// behind its first copy, played with it. The keys are held by value and the places chained
// through an array, because the set-up has no time for a key string and a list of places per
// candidate. The scratch values (LetterKey, WordToCheck, WordIsUsed) end as the walk leaves
// them, so nothing tells the two apart but the time they take.
#include <algorithm>
#include <cmath>
#include <utility>

#include "letters/letters.h"
#include "turns/scoring.h"
#include "turns/turns.h"

namespace worvane {

namespace {

// At level 1 the whole list is searched; at level L above it, the first 1 / (2L) of it.
int SearchRange(const Worvane& g) {
    const int divisor = g.Level <= 1 ? g.Level : 2 * g.Level;
    if (divisor < 1)
        return 0;
    // Half rounds to the even neighbour: 37.5 gives 38, 12.5 gives 12.
    const auto n =
        static_cast<int>(std::nearbyint(static_cast<double>(g.CandidateCount) / divisor));
    // The range never reaches past the list, nor past the room it has.
    return std::clamp(n, 0, std::clamp<int>(g.CandidateCount, 0, Worvane::kMaxCandidates));
}

const Text& Candidate(const Worvane& g, int place) {
    return std::as_const(g.Candidates)[static_cast<std::size_t>(place)];
}

// Every copy of a played word leaves its key's chain.
void Unfile(Worvane& g, const Text& word) {
    const auto first = g.FirstAnagram.find(KeyOf(word));
    if (first == g.FirstAnagram.end())
        return;
    for (Integer* link = &first->second; *link != Worvane::kNoPlace;) {
        Integer& next = g.NextAnagram[static_cast<std::size_t>(*link)];
        if (Candidate(g, *link) == word)
            *link = next;
        else
            link = &next;
    }
}

void PlayComputerWord(Worvane& g) {
    const Text word = g.WordToCheck;
    g.MsgBox(U"My Word:" + word, Buttons::Ok, U"Word Found");
    if (ScorePlayedWord(g, g.MyScore, word) > kClaimPrice)
        ClaimSecretWords(g);
    g.ComputerFoundWord = kTrue;
    RecordPlayedWord(g, word);
    ShowBonus(g);
    SetSwapPanelEnabled(g, true);
    DealLetters(g);
}

}  // namespace

AnagramKey KeyOf(const Text& word) {
    AnagramKey key;
    key.fill(kNoLetter);
    std::copy_n(word.begin(), std::min(word.size(), key.size()), key.begin());
    // Twelve fixed exchanges sort six: the set-up keys every candidate, and a general sort
    // spends most of its time deciding which way to go.
    constexpr std::pair<std::size_t, std::size_t> kExchanges[] = {{0, 5}, {1, 3}, {2, 4}, {1, 2},
                                                                  {3, 4}, {0, 3}, {2, 5}, {0, 1},
                                                                  {2, 3}, {4, 5}, {1, 2}, {3, 4}};
    for (const auto& [a, b] : kExchanges) {
        const char32_t low = std::min(key[a], key[b]);
        key[b] = std::max(key[a], key[b]);
        key[a] = low;
    }
    return key;
}

void SortLetters(Worvane& g) {
    const AnagramKey key = KeyOf(g.LetterKey);
    g.LetterKey.assign(key.begin(), std::find(key.begin(), key.end(), kNoLetter));
}

// Filed from the last place to the first, so that each chain runs in list order; then the words
// played leave it, the empty word of entry 0 among them.
void IndexCandidates(Worvane& g) {
    const int count = std::clamp<int>(g.CandidateCount, 0, Worvane::kMaxCandidates);
    g.FirstAnagram.clear();
    g.FirstAnagram.reserve(static_cast<std::size_t>(count));
    for (int place = count - 1; place >= 0; --place) {
        const auto [first, filed] =
            g.FirstAnagram.try_emplace(KeyOf(Candidate(g, place)), Worvane::kNoPlace);
        g.NextAnagram[static_cast<std::size_t>(place)] = first->second;
        first->second = static_cast<Integer>(place);
    }
    for (const auto& [word, entry] : g.UsedWordEntries) Unfile(g, word);
}

// The record has room for kMaxUsedWords; words played after it is full are not recorded, and
// stay open to play again.
void RecordPlayedWord(Worvane& g, const Text& word) {
    if (g.UsedWordCount >= Worvane::kMaxUsedWords)
        return;
    ++g.UsedWordCount;
    g.UsedWords[static_cast<std::size_t>(g.UsedWordCount)] = word;
    g.UsedWordEntries.try_emplace(word, g.UsedWordCount);
    Unfile(g, word);
}

bool PlayedWithin(const Worvane& g, const Text& word, int last) {
    const auto it = g.UsedWordEntries.find(word);
    return it != g.UsedWordEntries.end() && it->second <= last;
}

void CheckWordUsed(Worvane& g) {
    g.WordIsUsed = PlayedWithin(g, g.WordToCheck, g.UsedWordCount) ? kTrue : kFalse;
}

void FindComputerWord(Worvane& g) {
    if (!PlayAnagramOfRack(g))
        EndFailedSearch(g);
}

bool PlayAnagramOfRack(Worvane& g, int mine, int swap) {
    g.LetterKey.clear();
    for (int i = 1; i <= Worvane::kRackSize; ++i)
        g.LetterKey += (i == mine ? g.SwapLetters(swap) : g.MyLetters(i)).text;
    SortLetters(g);

    const auto first = g.FirstAnagram.find(KeyOf(g.LetterKey));
    if (first == g.FirstAnagram.end() || first->second == Worvane::kNoPlace ||
        first->second >= SearchRange(g))
        return false;
    if (mine != 0)
        std::swap(g.MyLetters(mine).text, g.SwapLetters(swap).text);
    g.WordToCheck = Candidate(g, first->second);
    g.WordIsUsed = kFalse;
    PlayComputerWord(g);
    return true;
}

// The scratch values end as a search through the whole range leaves them: holding the last
// candidate searched.
void EndFailedSearch(Worvane& g) {
    const int n = SearchRange(g);
    if (n > 0) {
        g.WordToCheck = Candidate(g, n - 1);
        g.LetterKey = g.WordToCheck;
        SortLetters(g);
        CheckWordUsed(g);
    }
    g.ComputerFoundWord = kFalse;
}

}  // namespace worvane
