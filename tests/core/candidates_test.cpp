// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// candidates_test.cpp: which entries the computer may play: those the secret letters can spell.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "door/game.h"
#include "game_fixture.h"
#include "game_view.h"
#include "turns/turns.h"
#include "wordlist/wordlist.h"

namespace worvane::test {
namespace {

struct Entry {
    const char* word;
    bool listed;
    const char* why;
};

// The secret words cobalt, frisky and mellow give a pool with l three times, o twice and every
// other letter once.
const Entry kEntries[] = {
    {"cobalt", true, "a secret word always spells itself"},
    {"lowest", true, "each letter once"},
    {"zither", false, "z and h are not secret letters"},
    {"woolly", true, "o twice and l twice, as the pool has them"},
    {"boolol", false, "o three times, the pool has it twice"},
    {"lolly", false, "only five letters"},
    {"lollya", true, "l three times, as the pool has it"},
    {"lllloa", false, "l four times"},
    {"calico", false, "c twice, the pool has it once"},
    {"cobaltic", true, "the first six letters spell; the seventh and eighth are not looked at"},
    {"frisky", true, "a secret word"},
    {"Cobalt", false, "another letter case is another letter"},
    {"FRISKY", false, "another letter case is another letter"},
    {"frisky", true, "a second copy is listed again"},
    {"ylksir", true, "any order of the letters"},
    {"mellow", true, "a secret word"},
    {"mellowed", true, "listed whole"},
    {"cobal", false, "five letters that all spell"},
};

class CandidatePass : public test::GameOnAWordList {
  protected:
    void SetUp() override {
        std::vector<std::string> lines;
        for (const Entry& e : kEntries) lines.push_back(e.word);
        folder.Write(lines);
        CountEntries(game);
        game.HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
        game.CandidateCount = 0;
    }
};

TEST_F(CandidatePass, ListsEveryEntryTheSecretLettersCanSpellInFileOrder) {
    BuildCandidateList(game);
    std::vector<std::string> expected;
    for (const Entry& e : kEntries) {
        if (e.listed)
            expected.push_back(e.word);
    }
    EXPECT_EQ(CandidateList(game), expected);
    // Name the rule that broke, not only the list that differs.
    const auto listed = CandidateList(game);
    for (const Entry& e : kEntries) {
        const bool found = std::find(listed.begin(), listed.end(), e.word) != listed.end();
        EXPECT_EQ(found, e.listed) << e.word << ": " << e.why;
    }
    EXPECT_EQ(fake.numbersDrawn, 0u);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(CandidatePass, APassAppendsToTheListAndNeverEmptiesIt) {
    BuildCandidateList(game);
    const auto once = CandidateList(game);
    BuildCandidateList(game);
    auto twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(CandidateList(game), twice);
}

TEST_F(CandidatePass, TheSameWordsInAnotherOrderSpellTheSameEntries) {
    BuildCandidateList(game);
    const auto forwards = CandidateList(game);
    game.HiddenWords = {U"", U"mellow", U"cobalt", U"frisky"};
    game.CandidateCount = 0;
    BuildCandidateList(game);
    EXPECT_EQ(CandidateList(game), forwards);
}

// The pool is the first eighteen secret letters: with a seven-letter secret word the last letter
// of the third word drops out, so frisky cannot even spell itself.
TEST_F(CandidatePass, OnlyTheFirstEighteenSecretLettersCount) {
    game.HiddenWords = {U"", U"mellows", U"cobalt", U"frisky"};
    BuildCandidateList(game);
    EXPECT_EQ(CandidateList(game),
              (std::vector<std::string>{"cobalt", "lowest", "cobaltic", "mellow", "mellowed"}));
}

// The fill repeats the first pass's matches up to 300, and files them for the computer's
// searches once: the first pass's places, each under its word's anagram key, and none of the
// last set-up's.
TEST_F(CandidatePass, TheFillRepeatsThePassAndFilesItOnce) {
    std::vector<std::size_t> passes;
    for (const auto& secretWords : {std::array<Text, 4>{U"", U"cobalt", U"frisky", U"mellow"},
                                    std::array<Text, 4>{U"", U"mellows", U"cobalt", U"frisky"}}) {
        game.HiddenWords = secretWords;
        game.CandidateCount = 0;
        BuildCandidateList(game);
        const std::vector<std::string> pass = CandidateList(game);
        FillCandidateList(game);

        const std::vector<std::string> list = CandidateList(game);
        ASSERT_EQ(list.size() % pass.size(), 0u);
        EXPECT_EQ(list.size() - pass.size() < 300, list.size() >= 300) << "the fewest passes";
        for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[i], pass[i % pass.size()]);

        std::vector<Integer> filed;
        for (const auto& [key, first] : game.FirstAnagram) {
            for (Integer p = first; p != Worvane::kNoPlace;
                 p = game.NextAnagram[static_cast<std::size_t>(p)]) {
                EXPECT_EQ(KeyOf(game.Candidates[static_cast<std::size_t>(p)]), key);
                filed.push_back(p);
            }
        }
        std::sort(filed.begin(), filed.end());
        std::vector<Integer> firstPass(pass.size());
        for (std::size_t i = 0; i < pass.size(); ++i) firstPass[i] = static_cast<Integer>(i);
        EXPECT_EQ(filed, firstPass);
        passes.push_back(list.size() / pass.size());
    }
    EXPECT_EQ(passes, (std::vector<std::size_t>{30, 60})) << "10 matches, then 5";
}

// Secret words of five letters cannot spell even themselves, so a pass finds nothing; the
// set-up then leaves the list empty instead of passing for ever.
using CandidateFill = test::GameOnAWordList;

TEST_F(CandidateFill, NoMatchAtAllLeavesTheListEmpty) {
    folder.Write({"abcde", "fghij", "klmno"});
    CountEntries(game);
    game.HiddenWords = {U"", U"abcde", U"fghij", U"klmno"};
    game.CandidateCount = 7;
    FillCandidateList(game);
    EXPECT_EQ(game.CandidateCount, 0);
}

}  // namespace
}  // namespace worvane::test
