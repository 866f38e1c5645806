// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list_faults_test.cpp: the game with word lists that are huge, odd, edited or unreadable.
#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <ostream>
#include <system_error>

#include "case_names.h"
#include "fake_platform.h"
#include "game_view.h"
#include "held_file.h"
#include "settled_file.h"
#include "state/worvane.h"
#include "word_list_folder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace worvane::test {
namespace {

std::string PathU8(const std::filesystem::path& path) {
    const auto utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

class OddWordList : public ::testing::Test {
  protected:
    FakePlatform fake;
    WordListFolder folder;
    std::unique_ptr<Worvane> game = std::make_unique<Worvane>(fake, folder.LexiconPath());

    void SetUp() override { game->Form_Load(); }

    void PlayFrom(const std::filesystem::path& path) {
        game = std::make_unique<Worvane>(fake, path);
        game->Form_Load();
    }

    // The player clicks a level and "OK"; entries 1, 2 and 3 of count are drawn and the
    // letters dealt in pool order.
    void Start(int count) {
        fake.Script({DrawEntry(1, count), DrawEntry(2, count), DrawEntry(3, count)});
        fake.Script(DealTaking(std::vector<int>(18, 1)));
        game->Click(game->Option1(1));
        game->Click(game->Command1);
    }

    // The one message shown, after which the program ended before any game frame was shown.
    void ExpectEndedWith(const std::string& message) {
        EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{message});
        EXPECT_EQ(fake.endProgramCount, 1);
        EXPECT_TRUE(ShownGameFrames(*game).empty());
    }
};

struct HugeLineCase {
    const char* name;
    std::string line;
};

class HugeLine : public OddWordList, public ::testing::WithParamInterface<HugeLineCase> {};

// A line no board can hold is no entry: the game is set up from the others, and neither the
// draws, the deal nor the candidate list ever handle the line.
TEST_P(HugeLine, IsNoEntryAndTheGameIsPlayedWithTheOthers) {
    folder.Write({"cobalt", GetParam().line, "frisky", "mellow", "lowest", "zither"});
    Start(5);
    EXPECT_EQ(game->WordCount, 5);
    EXPECT_EQ(U8(game->LexiconLine), "mellow");
    EXPECT_EQ(Row(game->MyLetters), "cobalt");
    EXPECT_EQ(Row(game->Text1), "frisky");
    EXPECT_EQ(Row(game->SwapLetters), "mellow");
    // cobalt, frisky, mellow and lowest, 75 times over.
    ASSERT_EQ(game->CandidateCount, 300);
    for (int i = 0; i < 300; ++i) {
        ASSERT_LE(game->Candidates[static_cast<std::size_t>(i)].size(), 6u) << "candidate " << i;
    }
    EXPECT_EQ(U8(game->Candidates[3]), "lowest");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(ShownGameFrames(*game), kAllGameFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HugeLine,
    ::testing::Values(HugeLineCase{"AMegabyteOfOneLetter", std::string(1'000'000, 'q')},
                      // Its first six letters can be spelt: it would be a candidate.
                      HugeLineCase{"AMegabyteCandidate", "lowest" + std::string(1'000'000, 'o')},
                      HugeLineCase{"SeventyThreeLetters", std::string(73, 'c')}),
    test::CaseName());

// A list saved on Windows: é is the one byte E9, and the board shows it as é.
TEST_F(OddWordList, AWindows1252ListIsPlayedWithItsAccentedLetters) {
    folder.WriteBytes(
        "caf\xE9"
        "es\r\nna\xEFves\r\n\xFC"
        "brige\r\nzzzzzz\r\n");
    Start(4);
    EXPECT_EQ(U8(game->HiddenWords[1]), "cafées");
    EXPECT_EQ(Row(game->MyLetters), "cafées");
    EXPECT_EQ(Row(game->Text1), "naïves");
    EXPECT_EQ(Row(game->SwapLetters), "übrige");
    EXPECT_EQ(Row(game->Word1), "c__é__");
    EXPECT_EQ(Row(game->Text8), "ü__i__");
    EXPECT_TRUE(fake.messages.empty());
}

#ifdef __linux__
// The file is there and opens, but reading it fails: the set-up says so and why, and ends.
TEST_F(OddWordList, AReadErrorAtTheSetUpIsToldWithItsReasonAndTheProgramEnds) {
    PlayFrom("/proc/self/mem");
    EXPECT_THROW(Start(3), ProgramEnded);
    ExpectEndedWith(
        "The file /proc/self/mem cannot be read: " + std::generic_category().message(EIO) + ".");
    EXPECT_EQ(fake.numbersDrawn, 0u);
}
#endif

#ifndef _WIN32
TEST_F(OddWordList, AFileWithoutReadPermissionIsToldAsSuch) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the super-user";
    folder.Write({"cobalt", "frisky", "mellow"});
    std::filesystem::permissions(folder.LexiconPath(), std::filesystem::perms::none);
    EXPECT_THROW(Start(3), ProgramEnded);
    ExpectEndedWith("The file " + PathU8(folder.LexiconPath()) +
                    " cannot be read: " + std::generic_category().message(EACCES) + ".");
}
#endif

#ifdef _WIN32
// Another program holds the file and shares it with no one.
TEST_F(OddWordList, AFileHeldOpenWithoutSharingIsToldAsSuch) {
    folder.Write({"cobalt", "frisky", "mellow"});
    const test::HeldFile held(folder.LexiconPath());
    EXPECT_THROW(Start(3), ProgramEnded);
    ExpectEndedWith("The file " + PathU8(folder.LexiconPath()) +
                    " cannot be read: " + std::generic_category().message(EACCES) + ".");
    EXPECT_EQ(fake.numbersDrawn, 0u);
}
#endif

// An allocation that fails anywhere in a handler ends in a message, not in the toolkit.
TEST_F(OddWordList, RunningOutOfMemoryInTheSetUpIsToldAndTheProgramEnds) {
    folder.Write({"cobalt", "frisky", "mellow"});
    fake.onRandom = [] { throw std::bad_alloc(); };
    EXPECT_THROW(Start(3), ProgramEnded);
    ExpectEndedWith("There is not enough memory to play with the file " +
                    PathU8(folder.LexiconPath()) + ".");
}

// "Submit Word" in the middle of a game; every number drawn is 0, so every deal keeps the
// pool's order and the computer, having no candidates, only exchanges two letters.
class SubmitAgainst : public OddWordList {
  protected:
    void SetUp() override {
        OddWordList::SetUp();
        folder.Write({"cobalt", "frisky", "mellow", "lowest"});
        SettleFile(folder.LexiconPath(), 0);
        fake.numberSource = [] { return 0.0; };
        game->Level = 1;
        game->HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
        Lay(game->MyLetters, "cobalt");
        Lay(game->SwapLetters, "mellow");
    }

    std::string Submit(std::string_view row) {
        Lay(game->Text1, row);
        fake.messages.clear();
        game->Command3_Click();
        return fake.messages.empty() ? std::string() : U8(fake.messages.front().text);
    }
};

// Each click sees the list as it is on disk then, even when an edit keeps its size.
TEST_F(SubmitAgainst, AListEditedBetweenClicksIsJudgedAsItIsThen) {
    EXPECT_EQ(Submit("lowest"), "Word Accepted");
    EXPECT_EQ(Submit("lowest"), "Word Accepted");

    folder.Write({"cobalt", "frisky", "mellow", "owlets"});
    SettleFile(folder.LexiconPath(), 9);
    EXPECT_EQ(Submit("lowest"), "Word Not In DataBase");
    EXPECT_EQ(Submit("owlets"), "Word Accepted");

    std::filesystem::remove(folder.LexiconPath());
    EXPECT_EQ(Submit("owlets"), U8(game->MissingLexiconMessage()));
    EXPECT_TRUE(game->Label5.visible) << "the go is kept";
}

#ifdef __linux__
TEST_F(SubmitAgainst, AListThatCannotBeReadKeepsTheGoAndSaysWhy) {
    PlayFrom("/proc/self/mem");
    Lay(game->SwapLetters, "mellow");
    EXPECT_EQ(Submit("lowest"), "The file /proc/self/mem cannot be read: " +
                                    std::generic_category().message(EIO) + ".");
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(game->Label5.visible);
    EXPECT_EQ(fake.numbersDrawn, 0u) << "the computer did not play";
}
#endif

#ifdef _WIN32
// Held by another program, the list cannot be read; once it is let go, the next click reads it.
TEST_F(SubmitAgainst, AListHeldOpenWithoutSharingKeepsTheGoAndSaysWhy) {
    {
        const test::HeldFile held(folder.LexiconPath());
        EXPECT_EQ(Submit("lowest"),
                  "The file " + PathU8(folder.LexiconPath()) +
                      " cannot be read: " + std::generic_category().message(EACCES) + ".");
        EXPECT_EQ(fake.messages.size(), 1u);
        EXPECT_TRUE(game->Label5.visible);
        EXPECT_EQ(fake.numbersDrawn, 0u) << "the computer did not play";
    }
    EXPECT_EQ(Submit("lowest"), "Word Accepted");
}
#endif

TEST_F(SubmitAgainst, RunningOutOfMemoryInTheComputersTurnIsToldAndTheProgramEnds) {
    Lay(game->Text1, "lowest");
    fake.onRandom = [] { throw std::bad_alloc(); };
    EXPECT_THROW(game->Click(game->Command3), ProgramEnded);
    EXPECT_EQ(MessageTexts(fake),
              (std::vector<std::string>{"Word Accepted",
                                        "There is not enough memory to play with "
                                        "the file " +
                                            PathU8(folder.LexiconPath()) + "."}));
    EXPECT_EQ(fake.endProgramCount, 1);
}

}  // namespace
}  // namespace worvane::test
