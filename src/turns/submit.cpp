// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// submit.cpp: "Submit Word" offers the yellow row as a word and hands the go to the computer.
#include "lexicon/file.h"
#include "lexicon/messages.h"
#include "state/worvane.h"

namespace worvane {

namespace {

// The player is refused a word the computer played only while it is among the computer's first
// fifty words; the rest of its words are open to the player.
constexpr int kWordsCheckedForThePlayer = 50;

}  // namespace

void Worvane::Command3_Click() {
    if (GoIsEnding())
        return;
    Text word;
    for (int i = 1; i <= kRackSize; ++i) {
        if (Text1(i).text.empty()) {
            MsgBox(U"You can't submit an incomplete word");
            return;
        }
        word += Text1(i).text;
    }
    if (UsedWords.Within(word, kWordsCheckedForThePlayer)) {
        MsgBox(U"Word Has Been Used");
        return;
    }

    BeginToEndTheGo();

    bool found = false;
    try {
        found = Lexicon().Contains(word);
    } catch (const LexiconError& error) {
        // Without the word list no word can be judged; the player keeps the go.
        MsgBox(LexiconErrorMessage(lexiconPath_, error));
        UnlockTheGo();
        return;
    }

    if (found) {
        MsgBox(U"Word Accepted");
        ScorePlayedWord(YourScore, word);
        ShowBonus();
        DealLetters();
        Command8_Click();
    } else {
        MsgBox(U"Word Not In DataBase");
        Command16.enabled = true;
        Command8_Click();
    }
}

}  // namespace worvane
