// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_search.cpp: the computer's search of its candidates for an anagram of its letters, and
// playing the word it finds.
#include <algorithm>
#include <cmath>
#include <utility>

#include "letters/letters.h"
#include "state/worvane.h"
#include "turns/scoring.h"

namespace worvane {

void Worvane::SortLetters() {
    SortIntoAnagramKey(LetterKey);
}

void Worvane::CheckWordUsed() {
    WordIsUsed = UsedWords.Within(WordToCheck, UsedWordCount) ? kTrue : kFalse;
}

// At level 1 the whole list is searched; at level L above it, the first 1 / (2L) of it.
int Worvane::SearchRange() const {
    const int divisor = Level <= 1 ? Level : 2 * Level;
    if (divisor < 1)
        return 0;
    // Half rounds to the even neighbour: 37.5 gives 38, 12.5 gives 12.
    const auto n = static_cast<int>(std::nearbyint(static_cast<double>(CandidateCount) / divisor));
    // The range never reaches past the list, nor past the room it has.
    return std::clamp(n, 0, std::clamp<int>(CandidateCount, 0, kMaxCandidates));
}

void Worvane::FindComputerWord() {
    if (!PlayAnagramOfRack())
        EndFailedSearch();
}

// The candidates are searched in list order for the first anagram of the rack that the computer
// has not played. Only the anagrams need looking at, and of a word listed several times only its
// first copy: every copy is as used as the first.
bool Worvane::PlayAnagramOfRack(int mine, int swap) {
    LetterKey.clear();
    for (int i = 1; i <= kRackSize; ++i)
        LetterKey += (i == mine ? SwapLetters(swap) : MyLetters(i)).text;
    SortLetters();

    const auto* found = UsedWords.FirstUnplayed(LetterKey, SearchRange(), UsedWordCount);
    if (found == nullptr)
        return false;
    if (mine != 0)
        std::swap(MyLetters(mine).text, SwapLetters(swap).text);
    WordToCheck = found->word;
    WordIsUsed = kFalse;
    PlayComputerWord();
    return true;
}

// The scratch values end as a search through the whole range leaves them: holding the last
// candidate searched.
void Worvane::EndFailedSearch() {
    const int n = SearchRange();
    if (n > 0 && static_cast<std::size_t>(n) <= indexedCandidates_.size()) {
        WordToCheck = indexedCandidates_[static_cast<std::size_t>(n - 1)];
        LetterKey = WordToCheck;
        SortLetters();
        CheckWordUsed();
    }
    ComputerFoundWord = kFalse;
}

void Worvane::PlayComputerWord() {
    const Text word = WordToCheck;
    MsgBox(U"My Word:" + word, Buttons::Ok, U"Word Found");
    if (ScorePlayedWord(MyScore, word) > kClaimPrice)
        ClaimSecretWords();
    ComputerFoundWord = kTrue;
    // The record has room for kMaxUsedWords; words played after it is full are not recorded.
    if (UsedWordCount < kMaxUsedWords) {
        ++UsedWordCount;
        UsedWords.Set(static_cast<std::size_t>(UsedWordCount), word);
    }
    ShowBonus();
    SetSwapPanelEnabled(*this, true);
    DealLetters(*this);
}

}  // namespace worvane
