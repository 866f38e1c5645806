// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list_test.cpp: counting the word list's entries and drawing one at random.
#include <gtest/gtest.h>

#include <cmath>

#include "case_names.h"
#include "door/game.h"
#include "fake_platform.h"
#include "game_fixture.h"
#include "game_view.h"
#include "lexicon/file.h"
#include "state/worvane.h"
#include "word_list_folder.h"
#include "wordlist/wordlist.h"

namespace worvane {
namespace {

using test::DrawEntry;
using test::FakePlatform;
using test::PrintTo;
using test::U8;
using test::WordListFolder;

class WordList : public test::GameOnAWordList {
  protected:
};

TEST_F(WordList, CountingLeavesTheNumberOfEntriesAndTheLastOne) {
    folder.WriteBytes("cobalt\nfrisky,mellow\r\n\nlowest\n");
    game.WordCount = 99;
    CountEntries(game);
    EXPECT_EQ(game.WordCount, 4);  // the comma splits a line into two entries
    EXPECT_EQ(U8(game.LexiconLine), "lowest");
}

TEST_F(WordList, CountingAMissingFileIsAWordListError) {
    EXPECT_THROW(CountEntries(game), LexiconError);
}

TEST_F(WordList, ListedEntriesBeyond32767AreNotCounted) {
    std::vector<std::string> lines(32770, "filler");
    lines[32766] = "last32767";
    folder.Write(lines);
    CountEntries(game);
    EXPECT_EQ(game.WordCount, 32767);
    EXPECT_EQ(U8(game.LexiconLine), "last32767");
}

struct DrawCase {
    const char* name;
    double u;
    int count;
    int entry;  // the entry drawn, counting from 1
};

class RandomWord : public test::GameOnAWordList, public ::testing::WithParamInterface<DrawCase> {};

// r = floor(u * WordCount) + 1, the product formed in single precision.
TEST_P(RandomWord, DrawsWhereItPoints) {
    const DrawCase& c = GetParam();
    std::vector<std::string> lines;
    for (int i = 1; i <= c.count; ++i) lines.push_back("entry" + std::to_string(i));
    folder.Write(lines);
    CountEntries(game);
    fake.Script({c.u});
    PickRandomWord(game);
    EXPECT_EQ(U8(game.LexiconLine), "entry" + std::to_string(c.entry)) << c.name;
    EXPECT_EQ(fake.NumbersLeft(), 0u);
    EXPECT_EQ(game.WordCount, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, RandomWord,
    ::testing::Values(
        DrawCase{"zero gives the first entry", 0.0, 5, 1},
        DrawCase{"just below a step", 0.3999, 5, 2}, DrawCase{"exactly on a step", 0.4, 5, 3},
        DrawCase{"the middle of the last slice", DrawEntry(5, 5), 5, 5},
        // In single precision this rounds to 1; the draw still stays on the last entry.
        DrawCase{"nearest number below one", std::nextafter(1.0, 0.0), 5, 5},
        DrawCase{"nearest number below one, long list", std::nextafter(1.0, 0.0), 32767, 32767},
        // 0.66666666 * 3 is just below 2 in double precision, but single precision rounds u up
        // to 0.6666667 and the product to exactly 2.
        DrawCase{"single precision product", 0.66666666, 3, 3},
        // u itself is rounded to single precision first: down to 0.66666663 here, so the product
        // stays below 2, although u * 3 in double precision rounds to 2 in single.
        DrawCase{"single precision factor", 0.6666666566666666, 3, 2},
        DrawCase{"one entry", 0.75, 1, 1},
        DrawCase{"middle of a long list", DrawEntry(12345, 32767), 32767, 12345}),
    test::CaseName());

}  // namespace
}  // namespace worvane
