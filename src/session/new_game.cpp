// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// new_game.cpp: "OK" turns the level choice into a running game.
#include "letters/letters.h"
#include "lexicon/file.h"
#include "session/session.h"
#include "shared/shared.h"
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

void DrawSecretWords(Worvane& game) {
    if (!HasThreeFirstLetters(game.Lexicon().Last())) {
        game.MsgBox(game.TooFewFirstLettersMessage());
        game.EndAtOnce();
    }
    for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
        for (std::size_t k = 1; k <= Worvane::kSecretWords; ++k) {
            PickRandomWord(game);
            game.HiddenWords[k] = game.LexiconLine;
        }
        if (FirstLettersDiffer(game.HiddenWords))
            return;
    }
    game.MsgBox(game.TooFewFirstLettersMessage());
    game.EndAtOnce();
}

}  // namespace

void Command1_Click(Worvane& game) {
    Platform& port = game.Port();
    port.Reseed(port.SecondsSinceMidnight());
    game.WordCount = 0;
    for (std::size_t k = 1; k <= Worvane::kSecretWords; ++k) {
        for (int i = 1; i <= Worvane::kRackSize; ++i) {
            GuessRow(game, k)(i).text.clear();
            SecretWordCells(game, k)(i).text.clear();
        }
    }
    game.List1.items.clear();
    game.Text9.text = U"0";
    if (game.Level == 0)
        return;

    game.Frame1.visible = false;
    game.Command2.visible = false;
    // The level choice leaves the screen before the word list is read. The board is emptied but
    // not yet dealt, so no click queued now may act on it.
    game.LetEventsRunMidChange();
    game.Caption = U"Worvane - Level:" + Signed(game.Level);

    CountEntries(game);
    DrawSecretWords(game);
    DealLetters(game);
    FillCandidateList(game);
    game.Caption += U"   No. Of words with these letters: " + Signed(game.CandidateCount);

    // Letters 1 and 4 of each word are given free, in the cells and in the guess rows.
    for (std::size_t k = 1; k <= Worvane::kSecretWords; ++k) {
        for (int position : {1, 4}) RevealSecretLetter(game, k, position);
    }
    ShowGameFrames(game, true);
    game.Check1.checked = true;
}

}  // namespace worvane
