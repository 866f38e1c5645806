// word_search.cpp: the computer's search of its candidates for an anagram of its letters, and
// playing the word it finds.
#include <algorithm>
#include <cmath>

#include "state/worvane.h"

namespace worvane {

void Worvane::SortLetters() {
    // Positions past the end give empty strings, which sort first and add nothing when joined.
    Text key = LetterKey.substr(0, 6);
    std::sort(key.begin(), key.end());
    LetterKey = key;
}

void Worvane::CheckWordUsed() {
    WordIsUsed = kFalse;
    for (int k = 0; k <= UsedWordCount; ++k) {
        if (UsedWords[static_cast<std::size_t>(k)] == WordToCheck)
            WordIsUsed = kTrue;
    }
}

// At level 1 the whole list is searched; at level L above it, the first 1 / (2L) of it.
int Worvane::SearchRange() const {
    const int divisor = Level <= 1 ? Level : 2 * Level;
    if (divisor < 1)
        return 0;
    // Half rounds to the even neighbour: 37.5 gives 38, 12.5 gives 12.
    const auto n = static_cast<int>(std::nearbyint(static_cast<double>(CandidateCount) / divisor));
    return std::clamp(n, 0, static_cast<int>(CandidateCount));
}

void Worvane::FindComputerWord() {
    LetterKey.clear();
    for (int i = 1; i <= 6; ++i) LetterKey += MyLetters(i).text;
    SortLetters();
    const Text rackKey = LetterKey;

    const int n = SearchRange();
    for (int i = 1; i <= n; ++i) {
        const Text& w = Candidates[static_cast<std::size_t>(i - 1)];
        LetterKey = w;
        SortLetters();
        WordToCheck = w;
        CheckWordUsed();
        if (LetterKey == rackKey && WordIsUsed == kFalse) {
            PlayComputerWord();
            return;
        }
    }
    ComputerFoundWord = kFalse;
}

void Worvane::PlayComputerWord() {
    const Text word = WordToCheck;
    MsgBox(U"My Word:" + word, Buttons::Ok, U"Word Found");
    List1.items.push_back(word);
    const long long bonus = LeadingNumber(Text9.text);
    const long long score = LeadingNumber(MyScore.text) + 50 + bonus;
    MyScore.text = Decimal(score);
    if (score > 1200)
        ClaimSecretWords();
    ComputerFoundWord = kTrue;
    // The record has room for kMaxUsedWords; words played after it is full are not recorded.
    if (UsedWordCount < kMaxUsedWords) {
        ++UsedWordCount;
        UsedWords[static_cast<std::size_t>(UsedWordCount)] = word;
    }
    Text9.text = Signed(10 * static_cast<long long>(List1.items.size()));
    SetSwapPanelEnabled(true);
    DealLetters();
}

}  // namespace worvane
