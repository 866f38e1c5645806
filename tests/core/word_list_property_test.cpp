// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list_property_test.cpp: the set-up and "Submit Word" on many random word lists, against
// the literal algorithms that open the file and read it from its start for every use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fake_platform.h"
#include "game_view.h"
#include "settled_file.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

using test::FakePlatform;
using test::ProgramEnded;
using test::SettleFile;
using test::U8;
using test::WordListFolder;

constexpr std::size_t kMaxEntries = 32767;
constexpr std::size_t kMaxEntryBytes = 72;

// ---- The literal word list: the whole file, split, trimmed and decoded, every time ----

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Windows-1252 as the code page defines it: bytes below 0x80 and from 0xA0 on are the letters
// of the same number, and 0x80 to 0x9F are these, the five bytes it leaves unassigned standing
// for the control characters of their number. The test decodes with this table of its own, not
// with the game's.
constexpr std::array<char32_t, 32> kWindows1252From80 = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178'};

Text FromWindows1252(const std::string& bytes) {
    Text text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(byte >= 0x80 && byte < 0xA0 ? kWindows1252From80[byte - 0x80u] : byte);
    }
    return text;
}

// The entries of the file as the entry rule describes them, or nothing when it is missing.
std::optional<std::vector<Text>> LiteralEntries(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path))
        return std::nullopt;
    std::string bytes = FileBytes(path);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    std::vector<std::string> raw;
    std::string current;
    for (std::size_t i = 0; i <= bytes.size() && raw.size() < kMaxEntries; ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r' && bytes[i] != ',') {
            current += bytes[i];
            continue;
        }
        std::size_t b = 0;
        std::size_t e = current.size();
        while (b < e && IsBlankByte(current[b])) ++b;
        while (e > b && IsBlankByte(current[e - 1])) --e;
        if (e - b >= 2 && current[b] == '"' && current[e - 1] == '"') {
            ++b;
            --e;
        }
        if (e > b && e - b <= kMaxEntryBytes)
            raw.push_back(current.substr(b, e - b));
        current.clear();
    }
    bool utf8 = true;
    for (const std::string& entry : raw) utf8 = utf8 && ToUtf8(FromUtf8(entry)) == entry;
    std::vector<Text> entries;
    for (const std::string& entry : raw) {
        entries.push_back(utf8 ? FromUtf8(entry) : FromWindows1252(entry));
    }
    return entries;
}

// ---- The literal set-up ----

struct SetUpResult {
    Integer WordCount = 0;
    Text LexiconLine;
    std::array<Text, 4> HiddenWords{};
    std::array<Text, Worvane::kMaxCandidates> Candidates{};
    Integer CandidateCount = 0;
};

// Each character of the entry's first six matched to a different letter of the pool's work
// copy, a matched letter turning into "*".
bool LiteralMatch(const Text& w, const Text& pool) {
    Text work = pool.substr(0, 18);
    int count = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        bool found = false;
        for (std::size_t m = 0; m < 18; ++m) {
            if (!found && k < w.size() && m < work.size() && w[k] == work[m]) {
                work[m] = U'*';
                ++count;
                found = true;
            }
        }
    }
    return count == 6;
}

SetUpResult LiteralSetUp(const std::filesystem::path& path, const std::vector<double>& numbers) {
    SetUpResult r;
    std::size_t next = 0;
    // The file stays as it is during the set-up, so every read of it from its start (the count,
    // each draw and each pass) reads these entries in this order.
    const std::vector<Text> entries = *LiteralEntries(path);
    for (const Text& entry : entries) {
        r.LexiconLine = entry;
        ++r.WordCount;
    }
    for (;;) {
        for (int i = 1; i <= 3; ++i) {
            const float product =
                static_cast<float>(numbers.at(next++)) * static_cast<float>(r.WordCount);
            const auto n = std::min<long>(static_cast<long>(std::floor(product)) + 1, r.WordCount);
            for (long j = 0; j < n; ++j) r.LexiconLine = entries[static_cast<std::size_t>(j)];
            r.HiddenWords[static_cast<std::size_t>(i)] = r.LexiconLine;
        }
        const auto first = [&](int i) {
            return Letter(r.HiddenWords[static_cast<std::size_t>(i)], 1);
        };
        if (first(2) != first(3) && first(1) != first(3) && first(1) != first(2))
            break;
    }
    const Text pool = r.HiddenWords[1] + r.HiddenWords[2] + r.HiddenWords[3];
    // The same entry against the same pool matches in every pass.
    std::vector<bool> matches;
    for (const Text& w : entries) matches.push_back(LiteralMatch(w, pool));
    do {
        const Integer before = r.CandidateCount;
        for (int j = 1; j <= r.WordCount; ++j) {
            const Text& w = entries[static_cast<std::size_t>(j - 1)];
            if (matches[static_cast<std::size_t>(j - 1)] &&
                r.CandidateCount < Worvane::kMaxCandidates) {
                r.Candidates[static_cast<std::size_t>(r.CandidateCount)] = w;
                ++r.CandidateCount;
            }
        }
        if (r.CandidateCount == before)
            break;  // nothing spelt at all: more passes add nothing
    } while (r.CandidateCount < Worvane::kMinCandidates);
    return r;
}

// ---- Random word lists ----

class ListMaker {
  public:
    explicit ListMaker(unsigned seed) : random_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

    // A list of the given kind: its letters drawn from a few or many, with accented letters in
    // UTF-8 or in Windows-1252, the odd blank, quote, star, upper-case letter or over-long line.
    std::string List(bool windows1252) {
        const std::string plain = Below(2) == 0 ? "abcdelost" : "abcdefghijklmnopqrstu";
        const std::vector<std::string> accents =
            windows1252
                ? std::vector<std::string>{"\xE9", "\xFC", "\x9C", "\x80", "\xC0"}
                : std::vector<std::string>{"\xC3\xA9", "\xC3\xBC", "\xC5\x93", "\xE2\x82\xAC"};
        const std::vector<std::string> ends = {"\n", "\r\n", "\r", ",", "\n\n"};
        std::string bytes = Below(8) == 0 ? "\xEF\xBB\xBF" : "";
        const int lines = Below(300);
        for (int i = 0; i < lines; ++i) {
            std::string word;
            const int roll = Below(40);
            if (roll == 0) {
                word = std::string(static_cast<std::size_t>(60 + Below(40)), plain[0]);
            } else {
                const int length = roll == 1 ? Below(6) : roll == 2 ? 7 + Below(3) : 6;
                for (int k = 0; k < length; ++k) {
                    const int pick = Below(60);
                    if (pick == 0)
                        word += accents[static_cast<std::size_t>(
                            Below(static_cast<int>(accents.size())))];
                    else if (pick == 1)
                        word += '*';
                    else if (pick == 2)
                        word += 'A';
                    else
                        word +=
                            plain[static_cast<std::size_t>(Below(static_cast<int>(plain.size())))];
                }
            }
            if (Below(20) == 0)
                word = " " + word + "\t";
            if (Below(25) == 0)
                word = "\"" + word + "\"";
            words_.push_back(word);
            bytes += word + ends[static_cast<std::size_t>(Below(static_cast<int>(ends.size())))];
        }
        return bytes;
    }

    // One of the list's six-letter words, or a word like them that may not be in it.
    Text SomeWord(const std::vector<Text>& entries) {
        std::vector<Text> six;
        for (const Text& e : entries) {
            if (e.size() == 6)
                six.push_back(e);
        }
        if (!six.empty() && Below(3) != 0)
            return six[static_cast<std::size_t>(Below(static_cast<int>(six.size())))];
        Text word;
        for (int k = 0; k < 6; ++k) word.push_back(static_cast<char32_t>(U'a' + Below(5)));
        return word;
    }

  private:
    std::mt19937 random_;
    std::vector<std::string> words_;
};

// ---- The properties ----

TEST(WordListProperty, TheSetUpEndsAsTheLiteralSetUpOnRandomLists) {
    int played = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        ListMaker maker(seed);
        WordListFolder folder;
        folder.WriteBytes(maker.List(seed % 3 == 0));
        std::vector<double> numbers(20000);
        for (double& u : numbers) u = maker.Unit();

        FakePlatform fake;
        std::size_t next = 0;
        fake.numberSource = [&] { return numbers.at(next++); };
        Worvane game(fake, folder.LexiconPath());
        game.Form_Load();
        game.Level = static_cast<Integer>(1 + seed % 6);
        try {
            game.Command1_Click();
        } catch (const ProgramEnded&) {
            // Fewer than three first letters: the game says so instead of drawing for ever.
            ASSERT_EQ(fake.messages.size(), 1u) << "seed " << seed;
            EXPECT_EQ(fake.messages[0].text, game.TooFewFirstLettersMessage()) << "seed " << seed;
            continue;
        }
        ++played;
        const SetUpResult literal = LiteralSetUp(folder.LexiconPath(), numbers);
        EXPECT_EQ(game.WordCount, literal.WordCount) << "seed " << seed;
        EXPECT_EQ(game.LexiconLine, literal.LexiconLine) << "seed " << seed;
        EXPECT_EQ(game.HiddenWords, literal.HiddenWords) << "seed " << seed;
        EXPECT_EQ(game.CandidateCount, literal.CandidateCount) << "seed " << seed;
        const auto& candidates = std::as_const(game.Candidates);
        EXPECT_TRUE(std::equal(candidates.begin(), candidates.end(), literal.Candidates.begin()))
            << "seed " << seed;
    }
    EXPECT_GT(played, 130) << "most lists have three first letters";
}

// Clicks on an unchanged list, a list rewritten (sometimes to the same size), and a removed
// list, each judged as the literal scan of the file as it is at that click judges it.
TEST(WordListProperty, SubmitWordJudgesAsTheLiteralScanOfTheFileAsItIsThen) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        ListMaker maker(1000 + seed);
        WordListFolder folder;
        FakePlatform fake;
        fake.numberSource = [] { return 0.0; };
        Worvane game(fake, folder.LexiconPath());
        game.Form_Load();
        game.Level = 1;
        game.HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
        int states = 0;
        folder.WriteBytes(maker.List(seed % 2 == 0));
        SettleFile(folder.LexiconPath(), states++);
        for (int click = 0; click < 60; ++click) {
            const int change = maker.Below(10);
            if (change == 0) {
                folder.WriteBytes(maker.List(maker.Below(2) == 0));
                SettleFile(folder.LexiconPath(), states++);
            } else if (change == 1) {
                // Same size: one letter of the file swapped for another.
                std::string bytes = FileBytes(folder.LexiconPath());
                if (!bytes.empty()) {
                    char& c = bytes[static_cast<std::size_t>(
                        maker.Below(static_cast<int>(bytes.size())))];
                    c = c == 'a' ? 'b' : 'a';
                }
                folder.WriteBytes(bytes);
                SettleFile(folder.LexiconPath(), states++);
            } else if (change == 2) {
                std::filesystem::remove(folder.LexiconPath());
            } else if (!std::filesystem::exists(folder.LexiconPath())) {
                folder.WriteBytes(maker.List(false));
                SettleFile(folder.LexiconPath(), states++);
            }
            const auto entries = LiteralEntries(folder.LexiconPath());
            const Text word = maker.SomeWord(entries ? *entries : std::vector<Text>{});
            const std::string expected =
                !entries ? U8(game.MissingLexiconMessage())
                : std::find(entries->begin(), entries->end(), word) != entries->end()
                    ? "Word Accepted"
                    : "Word Not In DataBase";
            const Integer wordCount = game.WordCount;
            const Text lexiconLine = game.LexiconLine;
            for (int i = 1; i <= 6; ++i)
                game.Text1(i).text = Text(1, word[static_cast<std::size_t>(i - 1)]);
            fake.messages.clear();
            game.Command3_Click();
            ASSERT_FALSE(fake.messages.empty());
            EXPECT_EQ(U8(fake.messages[0].text), expected)
                << "seed " << seed << " click " << click << " word " << U8(word);
            EXPECT_EQ(game.WordCount, wordCount);
            EXPECT_EQ(game.LexiconLine, lexiconLine);
        }
    }
}

}  // namespace
}  // namespace worvane
