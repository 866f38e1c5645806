// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// used_words_test.cpp: the record of played words always answers as a walk along it would.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game_view.h"
#include "state/used_words.h"

namespace worvane {
namespace {

using test::U8;

constexpr std::size_t kRecord = 8;
using Record = UsedWords<kRecord>;

struct Write {
    std::size_t at;
    const char* word;
};

struct RecordCase {
    const char* name;
    std::vector<Write> writes;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

bool WalkedWithin(const Record& record, const Text& word, long long last) {
    for (long long i = 0; i <= last && i < static_cast<long long>(kRecord); ++i) {
        if (record[static_cast<std::size_t>(i)] == word)
            return true;
    }
    return false;
}

// The place of the first word of list before end with key key that a walk along the record up
// to last does not find; -1 for none.
long long WalkedFirstUnplayed(const Record& record, const std::vector<Text>& list, const Text& key,
                              long long end, long long last) {
    for (long long i = 0; i < end && i < static_cast<long long>(list.size()); ++i) {
        const Text& w = list[static_cast<std::size_t>(i)];
        if (AnagramKey(w) == key && !WalkedWithin(record, w, last))
            return i;
    }
    return -1;
}

// Two lists filed in turn, one before each write: repeats, anagrams of the written words, a word
// never written and the empty word.
const std::vector<Text> kLists[] = {{U"owlets", U"lowest", U"zither", U"owlets", U"towels"},
                                    {U"towels", U"", U"lowest", U"", U"wolset"}};

class UsedRecord : public ::testing::TestWithParam<RecordCase> {};

// After every write, for every word written, one never written and the empty one, and for every
// last entry from before the first to past the end: the listed words count as played only where
// the record holds them, and the search finds the first listed anagram a walk finds unplayed.
TEST_P(UsedRecord, FindsAWordWhereAWalkAlongTheRecordFindsIt) {
    Record record;
    std::vector<Text> probes = {U"", U"zither"};
    for (const Write& w : GetParam().writes) probes.push_back(FromUtf8(w.word));
    for (std::size_t step = 0; step <= GetParam().writes.size(); ++step) {
        const std::vector<Text>& list = kLists[step % 2];
        record.List(list);
        if (step > 0) {
            const Write& w = GetParam().writes[step - 1];
            record.Set(w.at, FromUtf8(w.word));
        }
        for (const Text& probe : probes) {
            const Text key = AnagramKey(probe);
            for (long long last = -1; last <= static_cast<long long>(kRecord); ++last) {
                ASSERT_EQ(record.Within(probe, last), WalkedWithin(record, probe, last))
                    << "after write " << step << ", \"" << U8(probe) << "\" up to " << last;
                for (long long end = 0; end <= static_cast<long long>(list.size()); ++end) {
                    const auto* found = record.FirstUnplayed(key, end, last);
                    const long long walked = WalkedFirstUnplayed(record, list, key, end, last);
                    ASSERT_EQ(found == nullptr ? -1 : found->listed, walked)
                        << "after write " << step << ", key \"" << U8(key) << "\" before " << end
                        << ", up to " << last;
                    if (found != nullptr) {
                        ASSERT_EQ(found->word, list[static_cast<std::size_t>(walked)]);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writes, UsedRecord,
    ::testing::Values(
        RecordCase{"InOrder", {{1, "lowest"}, {2, "owlets"}, {3, "towels"}}},
        RecordCase{"ALaterCopyLeavesTheFirst", {{1, "lowest"}, {4, "lowest"}}},
        RecordCase{"AnEarlierCopyBecomesTheFirst", {{5, "lowest"}, {2, "lowest"}}},
        RecordCase{"OverwritingTheFirstCopyHandsOverToTheNext",
                   {{1, "lowest"}, {4, "lowest"}, {6, "lowest"}, {1, "owlets"}, {4, "zither"}}},
        RecordCase{"OverwritingTheOnlyCopy", {{3, "lowest"}, {3, "owlets"}}},
        RecordCase{"WritingTheSameWordAgain", {{2, "lowest"}, {2, "lowest"}}},
        // Entry 0 starts empty, as every entry does, and may be written like any other.
        RecordCase{"EmptyEntriesAndEntryZero",
                   {{0, "lowest"}, {kRecord - 1, "lowest"}, {0, ""}, {kRecord - 1, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worvane
