// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// new_game.cpp: "OK" turns the level choice into a running game.
#include "lexicon/file.h"
#include "state/worvane.h"
#include "wordlist/wordlist.h"

namespace worvane {

namespace {

// Draws give up after this many attempts: a list whose words nearly all start with one letter
// would otherwise keep the set-up drawing for hours.
constexpr int kMaxDrawAttempts = 1'000'000;

bool FirstLettersDiffer(const std::array<Text, Worvane::kSecretWords + 1>& words) {
    const Text a = Letter(words[1], 1);
    const Text b = Letter(words[2], 1);
    const Text c = Letter(words[3], 1);
    return b != c && a != c && a != b;
}

// At least three different first letters among the entries; without them no draw can succeed.
bool HasThreeFirstLetters(const LexiconEntries& entries) {
    Text seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t at = 0;
        const char32_t first = NextLetter(entries.Bytes(i), at, entries.encoding());
        if (seen.find(first) == Text::npos)
            seen.push_back(first);
        if (seen.size() >= Worvane::kSecretWords)
            return true;
    }
    return false;
}

}  // namespace

void Worvane::DrawSecretWords() {
    if (!HasThreeFirstLetters(Lexicon().Last())) {
        MsgBox(TooFewFirstLettersMessage());
        EndAtOnce();
    }
    for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
        for (std::size_t k = 1; k <= kSecretWords; ++k) {
            PickRandomWord(*this);
            HiddenWords[k] = LexiconLine;
        }
        if (FirstLettersDiffer(HiddenWords))
            return;
    }
    MsgBox(TooFewFirstLettersMessage());
    EndAtOnce();
}

void Worvane::Command1_Click() {
    port_.Reseed(port_.SecondsSinceMidnight());
    WordCount = 0;
    for (std::size_t k = 1; k <= kSecretWords; ++k) {
        for (int i = 1; i <= kRackSize; ++i) {
            GuessRow(k)(i).text.clear();
            SecretWordCells(k)(i).text.clear();
        }
    }
    List1.items.clear();
    Text9.text = U"0";
    if (Level == 0)
        return;

    Frame1.visible = false;
    Command2.visible = false;
    // The level choice leaves the screen before the word list is read. The board is emptied but
    // not yet dealt, so no click queued now may act on it.
    LetEventsRunMidChange();
    Caption = U"Worvane - Level:" + Signed(Level);

    CountEntries(*this);
    DrawSecretWords();
    DealLetters();
    FillCandidateList(*this);
    Caption += U"   No. Of words with these letters: " + Signed(CandidateCount);

    // Letters 1 and 4 of each word are given free, in the cells and in the guess rows.
    for (std::size_t k = 1; k <= kSecretWords; ++k) {
        for (int position : {1, 4}) RevealSecretLetter(k, position);
    }
    ShowGameFrames(true);
    Check1.checked = true;
}

}  // namespace worvane
