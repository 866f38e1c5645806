// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list_faults_test.cpp: the game with word lists that are huge, odd, edited or unreadable.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <system_error>

#include "case_names.h"
#include "door/game.h"
#include "fake_platform.h"
#include "game_view.h"
#include "held_file.h"
#include "lexicon/file.h"
#include "session/session.h"
#include "settled_file.h"
#include "state/worvane.h"
#include "turns/turns.h"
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
    std::unique_ptr<Game> door = std::make_unique<Game>(fake, folder.LexiconPath());
    Worvane* game = &door->State();

    void SetUp() override { Form_Load(*game); }

    void PlayFrom(const std::filesystem::path& path) {
        door = std::make_unique<Game>(fake, path);
        game = &door->State();
        Form_Load(*game);
    }

    // The player clicks a level and "OK"; entries 1, 2 and 3 of count are drawn and the
    // letters dealt in pool order.
    void Start(int count) {
        fake.Script({DrawEntry(1, count), DrawEntry(2, count), DrawEntry(3, count)});
        fake.Script(DealTaking(std::vector<int>(18, 1)));
        door->Press(game->Option1(1));
        door->Press(game->Command1);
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
        Deal();
    }

    // A game in the middle of the player's go, as if its set-up had drawn these words.
    void Deal() {
        game->Level = 1;
        game->HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
        Lay(game->MyLetters, "cobalt");
        Lay(game->SwapLetters, "mellow");
    }

    std::string Submit(std::string_view row) {
        Lay(game->Text1, row);
        fake.messages.clear();
        Command3_Click(*game);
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

// Ways a list that is there can fail to be read, each with the system's reason the game shows.
class ListFault {
  public:
    virtual ~ListFault() = default;
    // The place the game reads its list from.
    virtual std::filesystem::path Path() const = 0;
    // Undoes the fault, where it can be undone: false for a file that never reads.
    virtual bool Lift() { return false; }
};

#ifdef __linux__
// A file that opens but whose reads fail.
class ReadError : public ListFault {
  public:
    explicit ReadError(const WordListFolder&) {}
    std::filesystem::path Path() const override { return "/proc/self/mem"; }
};
#endif

#ifndef _WIN32
// Only where permissions bind: the super-user reads the file all the same.
class NoReadPermission : public ListFault {
  public:
    explicit NoReadPermission(const WordListFolder& folder) : path_(folder.LexiconPath()) {
        std::filesystem::permissions(path_, std::filesystem::perms::none);
    }
    ~NoReadPermission() override { Lift(); }
    std::filesystem::path Path() const override { return path_; }
    bool Lift() override {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
        return true;
    }

  private:
    std::filesystem::path path_;
};
#endif

#ifdef _WIN32
// Where permissions seldom stop a read: another program holds the file open, sharing it with
// no one.
class HeldOpen : public ListFault {
  public:
    explicit HeldOpen(const WordListFolder& folder)
        : path_(folder.LexiconPath()), held_(std::in_place, path_) {}
    std::filesystem::path Path() const override { return path_; }
    bool Lift() override {
        held_.reset();
        return true;
    }

  private:
    std::filesystem::path path_;
    std::optional<test::HeldFile> held_;
};
#endif

struct FaultCase {
    const char* name;
    int error;  // what the system says of the failed read
    bool (*applies)();
    std::unique_ptr<ListFault> (*make)(const WordListFolder&);
};

template <typename Fault>
std::unique_ptr<ListFault> Make(const WordListFolder& folder) {
    return std::make_unique<Fault>(folder);
}

bool Always() {
    return true;
}

// Each fault through each use of the list: a read of the file, the set-up, and "Submit Word".
class UnreadableList : public SubmitAgainst, public ::testing::WithParamInterface<FaultCase> {
  protected:
    // Puts the fault at the list's place; false when it cannot be made for this user.
    bool MakeFault() {
        if (!GetParam().applies())
            return false;
        fault = GetParam().make(folder);
        if (fault->Path() != folder.LexiconPath()) {
            PlayFrom(fault->Path());
            Deal();
        }
        return true;
    }

    std::string Reason() const {
        return "The file " + PathU8(fault->Path()) +
               " cannot be read: " + std::generic_category().message(GetParam().error) + ".";
    }

    std::unique_ptr<ListFault> fault;
};

TEST_P(UnreadableList, AReadThrowsTheSystemsReason) {
    if (!MakeFault())
        GTEST_SKIP() << "the fault cannot be made for this user";
    LexiconFile file(fault->Path());
    try {
        file.ReadAfresh();
        FAIL() << "read without an error";
    } catch (const LexiconError& error) {
        EXPECT_EQ(error.cause(), LexiconError::Cause::Unreadable);
        EXPECT_EQ(error.reason(), std::generic_category().message(GetParam().error));
    }
    EXPECT_TRUE(file.Last().empty());
    if (fault->Lift()) {
        EXPECT_EQ(file.ReadAfresh().size(), 4u) << "the next read after the fault is lifted";
    }
}

// The set-up says so and why before it draws anything, and ends the program.
TEST_P(UnreadableList, AtTheSetUpIsToldWithItsReasonAndTheProgramEnds) {
    folder.Write({"cobalt", "frisky", "mellow"});
    PlayFrom(folder.LexiconPath());
    if (!MakeFault())
        GTEST_SKIP() << "the fault cannot be made for this user";
    fake.numbersDrawn = 0;
    EXPECT_THROW(Start(3), ProgramEnded);
    ExpectEndedWith(Reason());
    EXPECT_EQ(fake.numbersDrawn, 0u);
}

// "Submit Word" says why and the player keeps the go; once the fault is lifted, the next click
// reads the list.
TEST_P(UnreadableList, AtSubmitWordKeepsTheGoAndSaysWhy) {
    if (!MakeFault())
        GTEST_SKIP() << "the fault cannot be made for this user";
    fake.numbersDrawn = 0;
    EXPECT_EQ(Submit("lowest"), Reason());
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(game->Label5.visible);
    EXPECT_EQ(fake.numbersDrawn, 0u) << "the computer did not play";
    if (fault->Lift()) {
        EXPECT_EQ(Submit("lowest"), "Word Accepted");
    }
}

const FaultCase kFaults[] = {
#ifdef __linux__
    {"ReadError", EIO, Always, Make<ReadError>},
#endif
#ifndef _WIN32
    {"NoReadPermission", EACCES, [] { return ::geteuid() != 0; }, Make<NoReadPermission>},
#endif
#ifdef _WIN32
    {"HeldOpenWithoutSharing", EACCES, Always, Make<HeldOpen>},
#endif
};

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableList, ::testing::ValuesIn(kFaults), test::CaseName());

TEST_F(SubmitAgainst, RunningOutOfMemoryInTheComputersTurnIsToldAndTheProgramEnds) {
    Lay(game->Text1, "lowest");
    ShowBoard(*game);
    fake.onRandom = [] { throw std::bad_alloc(); };
    EXPECT_THROW(door->Press(game->Command3), ProgramEnded);
    EXPECT_EQ(MessageTexts(fake),
              (std::vector<std::string>{"Word Accepted",
                                        "There is not enough memory to play with "
                                        "the file " +
                                            PathU8(folder.LexiconPath()) + "."}));
    EXPECT_EQ(fake.endProgramCount, 1);
}

}  // namespace
}  // namespace worvane::test
