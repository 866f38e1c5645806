// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// submit.cpp: "Submit Word" offers the yellow row as a word and hands the go to the computer.
#include "letters/letters.h"
#include "lexicon/file.h"
#include "lexicon/messages.h"
#include "turns/turns.h"

namespace worvane {

namespace {

// The player is refused a word the computer played only while it is among the computer's first
// fifty words; the rest of its words are open to the player.
constexpr int kWordsCheckedForThePlayer = 50;

}  // namespace

void Command3_Click(Worvane& g) {
    Text word;
    for (int i = 1; i <= Worvane::kRackSize; ++i) {
        if (g.Text1(i).text.empty()) {
            g.MsgBox(U"You can't submit an incomplete word");
            return;
        }
        word += g.Text1(i).text;
    }
    if (PlayedWithin(g, word, kWordsCheckedForThePlayer)) {
        g.MsgBox(U"Word Has Been Used");
        return;
    }

    BeginToEndTheGo(g);

    bool found = false;
    try {
        found = g.Lexicon().Contains(word);
    } catch (const LexiconError& error) {
        // Without the word list no word can be judged; the player keeps the go.
        g.MsgBox(LexiconErrorMessage(g.LexiconPath(), error));
        UnlockTheGo(g);
        return;
    }

    if (found) {
        g.MsgBox(U"Word Accepted");
        ScorePlayedWord(g, g.YourScore, word);
        ShowBonus(g);
        DealLetters(g);
        Command8_Click(g);
    } else {
        g.MsgBox(U"Word Not In DataBase");
        g.Command16.enabled = true;
        Command8_Click(g);
    }
}

}  // namespace worvane
