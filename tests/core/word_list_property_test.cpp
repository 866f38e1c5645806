// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list_property_test.cpp: the set-up and "Submit Word" on many random word lists, against
// the literal algorithms that open the file and read it from its start for every use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "door/game.h"
#include "fake_platform.h"
#include "game_fixture.h"
#include "game_view.h"
#include "literal_word_list.h"
#include "session/session.h"
#include "settled_file.h"
#include "state/worvane.h"
#include "turns/turns.h"
#include "word_list_folder.h"
#include "wordlist/wordlist.h"

namespace worvane {
namespace {

using test::FakePlatform;
using test::ProgramEnded;
using test::SettleFile;
using test::U8;
using test::WordListFolder;

// Binary mode keeps each carriage return and line feed as it is on disk. A file that cannot be
// opened gives an empty string, which the caller that swaps a letter has to allow for.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- Random word lists ----

class ListMaker {
  public:
    // Lists, numbers and words all come from this one generator, so a seed named in a failure
    // replays the same run with the same standard library. Adding or reordering a draw changes
    // everything drawn after it.
    explicit ListMaker(unsigned seed) : random_(seed) {}

    // Gives 0 to n - 1. n must be at least 1, since the distribution's range may not be reversed;
    // a caller that picks from a container must know it has elements.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

    // A list of the given kind: its letters drawn from a few or many, with accented letters in
    // UTF-8 or in Windows-1252, the odd blank, quote, star, upper-case letter or over-long line.
    std::string List(bool windows1252) {
        const std::string plain = Below(2) == 0 ? "abcdelost" : "abcdefghijklmnopqrstu";
        // An accent is one byte in the first set and two or three in the second, so a word's
        // length below counts picks, not bytes.
        const std::vector<std::string> accents =
            windows1252
                ? std::vector<std::string>{"\xE9", "\xFC", "\x9C", "\x80", "\xC0"}
                : std::vector<std::string>{"\xC3\xA9", "\xC3\xBC", "\xC5\x93", "\xE2\x82\xAC"};
        const std::vector<std::string> ends = {"\n", "\r\n", "\r", ",", "\n\n"};
        // One list in eight starts with the UTF-8 byte order mark, whichever encoding its accents
        // use.
        std::string bytes = Below(8) == 0 ? "\xEF\xBB\xBF" : "";
        // 0 to 299 lines, so a list can be quite empty.
        const int lines = Below(300);
        for (int i = 0; i < lines; ++i) {
            std::string word;
            // Of 40 rolls, 0 gives 60 to 99 copies of one letter, 1 gives 0 to 5 letters, 2 gives
            // 7 to 9, and the other 37 give six.
            const int roll = Below(40);
            if (roll == 0) {
                word = std::string(static_cast<std::size_t>(60 + Below(40)), plain[0]);
            } else {
                const int length = roll == 1 ? Below(6) : roll == 2 ? 7 + Below(3) : 6;
                for (int k = 0; k < length; ++k) {
                    // 57 picks in 60 are plain letters; an accent, a star and a capital A get one
                    // each.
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
            // Quoting comes after the padding, so a word that gets both has its blank and tab
            // inside the quotes.
            if (Below(25) == 0)
                word = "\"" + word + "\"";
            words_.push_back(word);
            bytes += word + ends[static_cast<std::size_t>(Below(static_cast<int>(ends.size())))];
        }
        return bytes;
    }

    // One of the list's six-letter words, or a word like them that may not be in it.
    Text SomeWord(const std::vector<Text>& entries) {
        // Size counts characters of the decoded entry, so a six-letter word with accents qualifies
        // however many bytes it took in the file.
        std::vector<Text> six;
        for (const Text& e : entries) {
            if (e.size() == 6)
                six.push_back(e);
        }
        // The test for empty comes first because Below(0) is not allowed. Two times in three a
        // listed word is taken.
        if (!six.empty() && Below(3) != 0)
            return six[static_cast<std::size_t>(Below(static_cast<int>(six.size())))];
        Text word;
        // Letters a to e occur in both alphabets above, so a made-up word may still happen to be
        // listed.
        for (int k = 0; k < 6; ++k) word.push_back(static_cast<char32_t>(U'a' + Below(5)));
        return word;
    }

  private:
    std::mt19937 random_;
    std::vector<std::string> words_;
};

// ---- The properties ----

TEST(WordListProperty, TheSetUpEndsAsTheLiteralSetUpOnRandomLists) {
    // Counts the lists that reach the comparison, so that the test cannot pass by skipping nearly
    // all of them.
    int played = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        ListMaker maker(seed);
        const auto made = test::MakeGame();
        WordListFolder& folder = made->folder;
        FakePlatform& fake = made->fake;
        Worvane& game = made->game;
        folder.WriteBytes(maker.List(seed % 3 == 0));
        // One fixed sequence feeds both the game and the literal set-up, so any difference in the
        // result comes from how they use the list and the draws.
        std::vector<double> numbers(20000);
        for (double& u : numbers) u = maker.Unit();

        std::size_t next = 0;
        // at() throws when the 20000 numbers run out, where plain indexing would read past the
        // end.
        fake.numberSource = [&] { return numbers.at(next++); };
        Form_Load(game);
        // Runs through levels 1 to 6: seed 5 plays level 6 and seed 6 plays level 1.
        game.Level = static_cast<Integer>(1 + seed % 6);
        try {
            Command1_Click(game);
        } catch (const ProgramEnded&) {
            // Fewer than three first letters: the game says so instead of drawing for ever.
            ASSERT_EQ(fake.messages.size(), 1u) << "seed " << seed;
            EXPECT_EQ(fake.messages[0].text, game.TooFewFirstLettersMessage()) << "seed " << seed;
            continue;
        }
        ++played;
        // Reached only when the game found enough first letters, so the literal set-up is not run
        // on a list it could draw from for ever.
        const literal::SetUpResult expected = literal::SetUp(folder.LexiconPath(), numbers);
        EXPECT_EQ(game.WordCount, expected.WordCount) << "seed " << seed;
        EXPECT_EQ(game.LexiconLine, expected.LexiconLine) << "seed " << seed;
        EXPECT_EQ(game.HiddenWords, expected.HiddenWords) << "seed " << seed;
        EXPECT_EQ(game.CandidateCount, expected.CandidateCount) << "seed " << seed;
        const auto& candidates = std::as_const(game.Candidates);
        // Compares the whole array, entries past CandidateCount included. This form of std::equal
        // takes its length from the first range, so the expected array must be at least as long.
        EXPECT_TRUE(std::equal(candidates.begin(), candidates.end(), expected.Candidates.begin()))
            << "seed " << seed;
    }
    EXPECT_GT(played, 130) << "most lists have three first letters";
}

// Clicks on an unchanged list, a list rewritten (sometimes to the same size), and a removed
// list, each judged as the literal scan of the file as it is at that click judges it.
TEST(WordListProperty, SubmitWordJudgesAsTheLiteralScanOfTheFileAsItIsThen) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        // Seeds 1001 to 1030 keep these lists apart from those of the set-up test.
        ListMaker maker(1000 + seed);
        const auto made = test::MakeGame();
        WordListFolder& folder = made->folder;
        FakePlatform& fake = made->fake;
        Worvane& game = made->game;
        fake.numberSource = [] { return 0.0; };
        Form_Load(game);
        game.Level = 1;
        game.HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
        // Goes up with every write, so no two states of the file within a seed are settled with
        // the same number.
        int states = 0;
        folder.WriteBytes(maker.List(seed % 2 == 0));
        SettleFile(folder.LexiconPath(), states++);
        for (int click = 0; click < 60; ++click) {
            // 0, 1 and 2 rewrite, alter and remove the file. The other seven values leave it
            // alone, unless it is missing, when a new list is written.
            const int change = maker.Below(10);
            if (change == 0) {
                folder.WriteBytes(maker.List(maker.Below(2) == 0));
                SettleFile(folder.LexiconPath(), states++);
            } else if (change == 1) {
                // Same size: one letter of the file swapped for another.
                std::string bytes = FileBytes(folder.LexiconPath());
                // After a removal there are no bytes to alter, and the empty string is written as
                // it is.
                if (!bytes.empty()) {
                    char& c = bytes[static_cast<std::size_t>(
                        maker.Below(static_cast<int>(bytes.size())))];
                    // The byte always changes: an a becomes b and anything else becomes a. It may
                    // be a line end, which joins two words, or part of an accented letter.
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
            // Read after the change and before the click, so the expected answer describes the
            // file the click will meet. No value means the file is missing.
            const auto entries = literal::Entries(folder.LexiconPath());
            const Text word = maker.SomeWord(entries ? *entries : std::vector<Text>{});
            const std::string expected =
                !entries ? U8(game.MissingLexiconMessage())
                : std::find(entries->begin(), entries->end(), word) != entries->end()
                    ? "Word Accepted"
                    : "Word Not In DataBase";
            // Kept to show that judging a word leaves the set-up's count and last line read
            // untouched.
            const Integer wordCount = game.WordCount;
            const Text lexiconLine = game.LexiconLine;
            // The boxes count from 1 and the word from 0; SomeWord gives exactly six letters, so
            // the index stays in range.
            for (int i = 1; i <= 6; ++i)
                game.Text1(i).text = Text(1, word[static_cast<std::size_t>(i - 1)]);
            // Without this the first message could be one left from an earlier click. Only the
            // first is compared, as the rest of the turn may add more.
            fake.messages.clear();
            Command3_Click(game);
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
