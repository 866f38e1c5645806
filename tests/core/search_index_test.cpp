// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// search_index_test.cpp: what the computer's search files beside its arrays answers as a walk
// along the arrays would: the played words by first entry, the candidates by anagram key.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "door/game.h"
#include "fake_platform.h"
#include "game_fixture.h"
#include "game_view.h"
#include "state/worvane.h"
#include "turns/turns.h"

namespace worvane {
namespace {

using test::FakePlatform;
using test::U8;

bool WalkedWithin(const Worvane& g, const Text& word, int last) {
    for (int k = 0; k <= last && k <= Worvane::kMaxUsedWords; ++k) {
        if (g.UsedWords[static_cast<std::size_t>(k)] == word)
            return true;
    }
    return false;
}

struct RecordCase {
    const char* name;
    std::vector<const char*> played;  // in the order played
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayedWords : public test::GameOnAWordList,
                    public ::testing::WithParamInterface<RecordCase> {};

// After every word recorded, for every word played, one never played and the empty one, and for
// every last entry from before the first to past the end: the word counts as played up to the
// last entry exactly where a walk along UsedWords finds it, and the array holds the words in the
// order played from entry 1.
TEST_P(PlayedWords, AnswerAsAWalkAlongTheRecord) {
    Worvane& g = game;
    std::vector<Text> probes = {U"", U"zither"};
    for (const char* w : GetParam().played) {
        if (std::find(probes.begin(), probes.end(), FromUtf8(w)) == probes.end())
            probes.push_back(FromUtf8(w));
    }
    std::vector<Text> expected;
    for (std::size_t step = 0; step <= GetParam().played.size(); ++step) {
        if (step > 0) {
            const Text word = FromUtf8(GetParam().played[step - 1]);
            RecordPlayedWord(g, word);
            if (expected.size() < static_cast<std::size_t>(Worvane::kMaxUsedWords))
                expected.push_back(word);
        }
        ASSERT_EQ(g.UsedWordCount, static_cast<Integer>(expected.size()));
        ASSERT_TRUE(g.UsedWords[0].empty());
        for (std::size_t k = 1; k <= static_cast<std::size_t>(Worvane::kMaxUsedWords); ++k)
            ASSERT_EQ(g.UsedWords[k], k <= expected.size() ? expected[k - 1] : Text()) << k;
        for (const Text& probe : probes) {
            for (int last = -1; last <= Worvane::kMaxUsedWords + 1; ++last) {
                ASSERT_EQ(PlayedWithin(g, probe, last), WalkedWithin(g, probe, last))
                    << "after word " << step << ", \"" << U8(probe) << "\" up to " << last;
            }
        }
    }
}

std::vector<const char*> Repeated(const char* word, std::size_t times) {
    return std::vector<const char*>(times, word);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PlayedWords,
    ::testing::Values(RecordCase{"InOrder", {"lowest", "owlets", "towels"}},
                      // A word recorded again keeps its first entry.
                      RecordCase{"AWordAgain", {"lowest", "owlets", "lowest"}},
                      // The empty word stands at entry 0 and in every entry not yet written.
                      RecordCase{"TheEmptyWord", {"", "lowest", ""}},
                      // Past the room the record keeps what it has and drops the rest.
                      RecordCase{"PastTheRoom",
                                 [] {
                                     std::vector<const char*> played =
                                         Repeated("zither", Worvane::kMaxUsedWords - 1);
                                     for (const char* w : {"lowest", "owlets", "towels"})
                                         played.push_back(w);
                                     return played;
                                 }()}),
    [](const auto& info) { return std::string(info.param.name); });

// The candidates not yet played, by key: the places of each key in list order, as a walk along
// the list and the record finds them, and as the chains of the index hold them.
void ExpectFiledAsWalked(const Worvane& g) {
    std::map<AnagramKey, std::vector<Integer>> walked;
    for (int p = 0; p < g.CandidateCount; ++p) {
        const Text& word = g.Candidates[static_cast<std::size_t>(p)];
        if (!WalkedWithin(g, word, g.UsedWordCount))
            walked[KeyOf(word)].push_back(static_cast<Integer>(p));
    }
    std::map<AnagramKey, std::vector<Integer>> chained;
    for (const auto& [key, first] : g.FirstAnagram) {
        for (Integer p = first; p != Worvane::kNoPlace;
             p = g.NextAnagram[static_cast<std::size_t>(p)]) {
            ASSERT_LT(chained[key].size(), static_cast<std::size_t>(Worvane::kMaxCandidates))
                << "a chain that runs round";
            chained[key].push_back(p);
        }
        if (first == Worvane::kNoPlace)
            chained.erase(key);
    }
    EXPECT_EQ(chained, walked);
}

// Each place of the list filed once under its word's key, in list order; nothing past the list's
// end, nothing left from the list filed before; a word played leaves with all its copies, its
// anagrams stay, and a list filed after it is played leaves it out; the empty word counts as
// played from the start, as entry 0 holds it.
using CandidatesByKey = test::GameOnAWordList;

TEST_F(CandidatesByKey, FileTheWordsNotYetPlayedByKeyAndPlace) {
    Worvane& g = game;
    const std::vector<Text> lists[] = {
        {U"owlets", U"zither", U"lowest", U"owlets", U"hitzer", U"towelsx", U"", U"lowes"},
        {U"lowest", U"mellow", U"owlets", U"wollem"},
        {},
    };
    const std::vector<Text> played[] = {{U"owlets", U"hitzer", U"mellow"}, {U"wollem"}, {U"x"}};
    for (std::size_t l = 0; l < std::size(lists); ++l) {
        SCOPED_TRACE("list " + std::to_string(l + 1));
        std::fill(g.Candidates.begin(), g.Candidates.end(), Text(U"zzzzzz"));  // past the end
        std::copy(lists[l].begin(), lists[l].end(), g.Candidates.begin());
        g.CandidateCount = static_cast<Integer>(lists[l].size());

        IndexCandidates(g);
        ExpectFiledAsWalked(g);
        for (const Text& word : played[l]) {
            SCOPED_TRACE("after " + U8(word));
            RecordPlayedWord(g, word);
            ExpectFiledAsWalked(g);
        }
    }
}

}  // namespace
}  // namespace worvane
