// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// keyed_words_test.cpp: the word row's index always gives what a walk along the row would.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game_view.h"
#include "state/keyed_words.h"
#include "state/word_keys.h"

namespace worvane {
namespace {

using test::U8;

// Large enough for the highest place the cases write, kRow - 1 = 7.
constexpr std::size_t kRow = 8;
using Row = KeyedWords<kRow, ByAnagramKey>;

// Set goes through the row's own method, while PlainWrite assigns through operator[], where the
// row is not told which word was written. The index has to come out right after both, in any
// mixture.
struct Step {
    enum Kind { Set, PlainWrite } kind;
    std::size_t at;
    const char* word;
    bool lookUpAfter = true;  // a look-up in between brings the index up to date
};

struct IndexCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

// What a walk along the row finds: the first place of each different word with the key.
std::vector<int> WalkedFirstPositions(const Row& row, const Text& key) {
    std::vector<int> firsts;
    std::set<Text> seen;
    for (std::size_t i = 0; i < kRow; ++i) {
        // The key is compared first, so only matching words enter the set, and insert reports true
        // just for the first copy. With lowest at 1 and 4 and owlets at 6, their shared key gives
        // 1 and 6.
        if (AnagramKey(row[i]) == key && seen.insert(row[i]).second)
            firsts.push_back(static_cast<int>(i));
    }
    return firsts;
}

bool WalkedWithin(const Row& row, const Text& word, long long last) {
    // The last place is included, and a negative one finds nothing. Counting in long long keeps -1
    // below zero, where an unsigned type would turn it into a huge number.
    for (long long i = 0; i <= last && i < static_cast<long long>(kRow); ++i) {
        if (row[static_cast<std::size_t>(i)] == word)
            return true;
    }
    return false;
}

class KeyedWordsIndex : public ::testing::TestWithParam<IndexCase> {
  protected:
    // Every word the case writes, some it never writes, and the empty entries.
    std::vector<Text> Probes() const {
        // The letters of "elostw" are those of lowest, but no case writes it: its key finds places
        // while the word itself must not be found.
        std::vector<Text> probes = {U"", U"zither", U"elostw", U"tap"};
        for (const Step& s : GetParam().steps) probes.push_back(FromUtf8(s.word));
        return probes;
    }

    void ExpectAsWalked(const Row& row) const {
        for (const Text& probe : Probes()) {
            SCOPED_TRACE("probe \"" + U8(probe) + "\"");
            const auto firsts = row.FirstPositions(AnagramKey(probe));
            // Compared as a sequence, so the places must also come in row order.
            EXPECT_EQ(std::vector<int>(firsts.begin(), firsts.end()),
                      WalkedFirstPositions(row, AnagramKey(probe)));
            // Runs from -1 to 8, one step beyond each end of the row.
            for (long long last = -1; last <= static_cast<long long>(kRow); ++last)
                EXPECT_EQ(row.Within(probe, last), WalkedWithin(row, probe, last)) << last;
        }
        for (std::size_t i = 0; i < kRow; ++i) EXPECT_EQ(row.KeyAt(i), AnagramKey(row[i])) << i;
    }
};

TEST_P(KeyedWordsIndex, LooksUpWhatAWalkAlongTheRowFinds) {
    Row row;
    // A new row is checked before any step: its entries are all empty, so the empty word's key
    // gives place 0 alone.
    ExpectAsWalked(row);
    for (std::size_t k = 0; k < GetParam().steps.size(); ++k) {
        const Step& s = GetParam().steps[k];
        SCOPED_TRACE("after step " + std::to_string(k + 1));
        if (s.kind == Step::Set)
            row.Set(s.at, FromUtf8(s.word));
        else
            row[s.at] = FromUtf8(s.word);
        // Skipping the look-up lets several writes pile up before the index is next asked.
        if (s.lookUpAfter)
            ExpectAsWalked(row);
    }
    // Runs whatever the last step said, so no case ends unchecked.
    ExpectAsWalked(row);
}

// In the last case the row ends with lowest at 1 and owlets at 2 and 6, so their key must give 1
// and 2. An index that missed the plain write would still take entry 2 for lowest.
INSTANTIATE_TEST_SUITE_P(
    Steps, KeyedWordsIndex,
    ::testing::Values(
        IndexCase{"AnagramsInRowOrder",
                  {{Step::Set, 3, "owlets"}, {Step::Set, 1, "lowest"}, {Step::Set, 6, "towels"}}},
        IndexCase{"ALaterCopyIsNotAFirstPosition",
                  {{Step::Set, 1, "lowest"}, {Step::Set, 4, "lowest"}, {Step::Set, 6, "owlets"}}},
        IndexCase{"AnEarlierCopyBecomesTheFirst",
                  {{Step::Set, 5, "lowest"}, {Step::Set, 2, "lowest"}}},
        IndexCase{"OverwritingTheFirstCopyHandsOverToTheNext",
                  {{Step::Set, 1, "lowest"}, {Step::Set, 4, "lowest"}, {Step::Set, 1, "owlets"}}},
        IndexCase{"OverwritingALaterCopyLeavesTheFirst",
                  {{Step::Set, 1, "lowest"}, {Step::Set, 4, "lowest"}, {Step::Set, 4, "zither"}}},
        IndexCase{"WritingTheSameWordAgain", {{Step::Set, 2, "lowest"}, {Step::Set, 2, "lowest"}}},
        IndexCase{"EntryZeroAndTheLastEntry",
                  {{Step::Set, 0, "lowest"}, {Step::Set, kRow - 1, "lowest"}, {Step::Set, 0, ""}}},
        IndexCase{"ShortAndLongWordsKeyOnWhatTheyHave",
                  {{Step::Set, 0, "tap"},
                   {Step::Set, 1, "apt"},
                   {Step::Set, 2, "lowestly"},
                   {Step::Set, 3, "owlets"},
                   {Step::Set, 4, "Lowest"}}},
        IndexCase{"PlainWritesAreSeenAtTheNextLookUp",
                  {{Step::PlainWrite, 3, "lowest"},
                   {Step::PlainWrite, 3, "owlets"},
                   {Step::Set, 5, "lowest"},
                   {Step::PlainWrite, 1, "owlets"}}},
        IndexCase{"SetsAfterAPlainWriteBeforeAnyLookUp",
                  {{Step::Set, 2, "lowest"},
                   {Step::PlainWrite, 2, "owlets", false},
                   {Step::Set, 6, "owlets", false},
                   {Step::Set, 1, "lowest"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A record looked up by whole words: only the very word counts, not its anagrams.
TEST(KeyedWordsByWholeWord, FindsOnlyTheWordItself) {
    KeyedWords<4, ByWholeWord> record;
    record.Set(1, U"lowest");
    record.Set(3, U"owlets");
    // The limit is inclusive: a word at entry 1 is within 1 but not within 0.
    EXPECT_TRUE(record.Within(U"lowest", 1));
    EXPECT_FALSE(record.Within(U"lowest", 0));
    // An anagram of both stored words, which a look-up by letters alone would confuse with them.
    EXPECT_FALSE(record.Within(U"towels", 3));
    EXPECT_FALSE(record.Within(U"owlets", 2));
    EXPECT_TRUE(record.Within(U"owlets", 3));
    EXPECT_TRUE(record.Within(U"", 0)) << "entry 0 is empty";
}

}  // namespace
}  // namespace worvane
