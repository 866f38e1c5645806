// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// new_game_test.cpp: "OK" and the new-game set-up, from the word list to the revealed letters.
#include <gtest/gtest.h>

#include <cmath>

#include "board_snapshot.h"
#include "case_names.h"
#include "game_fixture.h"
#include "game_view.h"
#include "session/session.h"

namespace worvane::test {
namespace {

// Numbers that draw the given entries (counting from 1) of a list of count entries.
std::vector<double> Draws(std::initializer_list<int> entries, int count) {
    std::vector<double> out;
    for (int r : entries) out.push_back(DrawEntry(r, count));
    return out;
}

class NewGame : public GameOnAWordList {
  protected:
    void SetUp() override { Form_Load(game); }

    // The player clicks a level and "OK".
    void Start(int level) {
        door.Press(game.Option1(level));
        door.Press(game.Command1);
    }
};

// cobalt, frisky and mellow can also spell lowest; zither needs letters they lack.
const std::vector<std::string> kFiveWords = {"cobalt", "frisky", "mellow", "lowest", "zither"};

TEST_F(NewGame, TheFirstGameOfARun) {
    folder.Write(kFiveWords);
    fake.Script(Draws({1, 2, 3}, 5));
    fake.Script(PlainDeal());

    Start(3);

    EXPECT_EQ(fake.seeds, std::vector<double>{fake.secondsSinceMidnight});
    EXPECT_EQ(game.WordCount, 5);
    EXPECT_EQ(U8(game.HiddenWords[1]), "cobalt");
    EXPECT_EQ(U8(game.HiddenWords[2]), "frisky");
    EXPECT_EQ(U8(game.HiddenWords[3]), "mellow");
    EXPECT_EQ(fake.NumbersLeft(), 0u);

    // Four matches, repeated 75 times.
    ASSERT_EQ(game.CandidateCount, 300);
    const auto candidates = CandidateList(game);
    const std::vector<std::string> matches = {"cobalt", "frisky", "mellow", "lowest"};
    for (std::size_t i = 0; i < candidates.size(); ++i) ASSERT_EQ(candidates[i], matches[i % 4]);
    EXPECT_EQ(U8(game.Caption), "Worvane - Level: 3   No. Of words with these letters:  300");

    EXPECT_EQ(Row(game.MyLetters), "cobalt");
    EXPECT_EQ(Row(game.Text1), "frisky");
    EXPECT_EQ(Row(game.SwapLetters), "mellow");
    EXPECT_EQ(Row(game.Text2), "______");

    // Letters 1 and 4 of each word are given free, in the cells and in the guess rows.
    EXPECT_EQ(Row(game.Word1), "c__a__");
    EXPECT_EQ(Row(game.Word2), "f__s__");
    EXPECT_EQ(Row(game.Word3), "m__l__");
    EXPECT_EQ(Row(game.Text6), "c__a__");
    EXPECT_EQ(Row(game.Text7), "f__s__");
    EXPECT_EQ(Row(game.Text8), "m__l__");

    EXPECT_EQ(ShownGameFrames(game), kAllGameFrames);
    EXPECT_FALSE(game.Frame1.visible);
    EXPECT_FALSE(game.Command2.visible);
    EXPECT_FALSE(game.Command8.visible);
    EXPECT_TRUE(game.Label5.visible);
    EXPECT_TRUE(Board::Reachable(game.Text1(1)));
    EXPECT_FALSE(Board::Reachable(game.Command1));

    // "Show Responses" is checked only after the deal, so the first deal is silent.
    EXPECT_TRUE(game.Check1.checked);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(game.List1.items.empty());
    EXPECT_EQ(U8(game.Text9.text), "0");
    EXPECT_EQ(U8(game.YourScore.text), "0");
    EXPECT_EQ(U8(game.MyScore.text), "0");
    EXPECT_EQ(game.ComputerSwapCount, 0);
}

// Giving in starts the next game through the same set-up, without the level choice.
TEST_F(NewGame, ALaterGameAnnouncesItsDealAndUsesOnlyItsOwnWords) {
    folder.Write(kFiveWords);
    fake.Script(Draws({1, 2, 3}, 5));
    fake.Script(PlainDeal());
    Start(3);
    ASSERT_TRUE(fake.messages.empty());

    // What the first game left on the board.
    game.YourScore.text = U"150";
    game.MyScore.text = U"200";
    game.List1.items = {U"lowest", U"cobalt"};
    game.Text9.text = U" 20";
    game.Text6(2).text = U"q";
    game.Word2(3).text = U"i";

    folder.Write({"quartz", "abcdef", "ghijkl", "mnopqr", "cobalt"});
    fake.Script(Draws({2, 3, 4}, 5));
    fake.Script(PlainDeal());
    std::string captionAtMessage;
    fake.onMessage = [&](const ShownMessage&) { captionAtMessage = U8(game.Caption); };
    Command1_Click(game);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(U8(fake.messages[0].text), "Letters Jumbled");
    EXPECT_EQ(captionAtMessage, "Worvane - Level: 3");
    EXPECT_EQ(fake.seeds.size(), 2u);
    EXPECT_EQ(game.WordCount, 5);
    ASSERT_EQ(game.CandidateCount, 300);
    for (const std::string& word : CandidateList(game)) {
        ASSERT_TRUE(word == "abcdef" || word == "ghijkl" || word == "mnopqr") << word;
    }
    EXPECT_EQ(U8(game.Caption), "Worvane - Level: 3   No. Of words with these letters:  300");
    EXPECT_EQ(Row(game.Text6), "a__d__");
    EXPECT_EQ(Row(game.Word2), "g__j__");
    EXPECT_TRUE(game.List1.items.empty());
    EXPECT_EQ(U8(game.Text9.text), "0");
    EXPECT_EQ(U8(game.YourScore.text), "150");
    EXPECT_EQ(U8(game.MyScore.text), "200");
    EXPECT_TRUE(game.Check1.checked);
}

TEST_F(NewGame, TheLastLevelClickedBeforeOkIsPlayed) {
    folder.Write(kFiveWords);
    fake.Script(Draws({1, 2, 3}, 5));
    fake.Script(PlainDeal());
    door.Press(game.Option1(4));
    Start(2);
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(U8(game.Caption), "Worvane - Level: 2   No. Of words with these letters:  300");
}

TEST_F(NewGame, OkBeforeALevelOnlyEmptiesTheGuessRowsCellsUsedWordsAndBonus) {
    // No word list at all: without a level it is never looked at.
    for (int i = 1; i <= 6; ++i) {
        for (const ControlArray* row :
             {&game.Text6, &game.Text7, &game.Text8, &game.Word1, &game.Word2, &game.Word3}) {
            (*row)(i).text = U"k";
        }
        game.Text1(i).text = U"y";
    }
    game.List1.items = {U"cobalt"};
    game.Text9.text = U" 30";
    game.YourScore.text = U"70";
    const BoardSnapshot before(game.board());

    door.Press(game.Command1);

    std::vector<std::string> emptied;
    for (const Control& c : game.board().Controls()) {
        if (c.name == "Text6" || c.name == "Text7" || c.name == "Text8" || c.name == "Word1" ||
            c.name == "Word2" || c.name == "Word3" || c.name == "List1" || c.name == "Text9") {
            emptied.push_back(c.DisplayName());
        }
    }
    EXPECT_EQ(before.ChangedIn(game.board()), emptied);
    for (const char* row : {"Text6", "Text7", "Text8", "Word1", "Word2", "Word3"}) {
        EXPECT_EQ(Row(game.board().Array(row)), "______") << row;
    }
    EXPECT_TRUE(game.List1.items.empty());
    EXPECT_EQ(U8(game.Text9.text), "0");
    EXPECT_EQ(U8(game.Caption), "Worvane");
    EXPECT_TRUE(game.Frame1.visible);
    EXPECT_TRUE(game.Command2.visible);
    EXPECT_TRUE(ShownGameFrames(game).empty());
    EXPECT_FALSE(game.Check1.checked);
    EXPECT_EQ(fake.doEventsCount, 0);
    EXPECT_EQ(fake.numbersDrawn, 0u);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.endProgramCount, 0);
}

TEST_F(NewGame, TheLevelChoiceLeavesTheScreenBeforeTheWordListIsRead) {
    folder.Write(kFiveWords);
    fake.Script(Draws({1, 2, 3}, 5));
    fake.Script(PlainDeal());
    fake.onDoEvents = [&] {
        EXPECT_FALSE(game.Frame1.visible);
        EXPECT_FALSE(game.Command2.visible);
        EXPECT_TRUE(ShownGameFrames(game).empty());
        EXPECT_EQ(U8(game.Caption), "Worvane");
        EXPECT_EQ(game.WordCount, 0);
        EXPECT_EQ(fake.numbersDrawn, 0u);
    };
    Start(1);
    EXPECT_EQ(fake.doEventsCount, 1);
    EXPECT_EQ(ShownGameFrames(game), kAllGameFrames);
}

// The set-up reads the list once: removing the file once the draws have begun changes nothing.
TEST_F(NewGame, TheWordListIsReadOnceForTheWholeSetUp) {
    folder.Write(kFiveWords);
    fake.Script(Draws({1, 2, 3}, 5));
    fake.Script(PlainDeal());
    fake.onRandom = [&] { std::filesystem::remove(folder.LexiconPath()); };
    Start(1);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(U8(game.HiddenWords[3]), "mellow");
    EXPECT_EQ(game.CandidateCount, 300);
    EXPECT_EQ(ShownGameFrames(game), kAllGameFrames);
}

struct MissingCase {
    const char* name;
    bool folderInItsPlace;  // a folder called Lexicon.txt cannot be read as a file
};

class MissingWordList : public NewGame, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingWordList, SaysWhereTheFileMustBeAndEnds) {
    if (GetParam().folderInItsPlace)
        std::filesystem::create_directory(folder.LexiconPath());
    bool gameFrameAtMessage = true;
    std::string captionAtMessage;
    fake.onMessage = [&](const ShownMessage&) {
        gameFrameAtMessage = !ShownGameFrames(game).empty() || game.Frame1.visible;
        captionAtMessage = U8(game.Caption);
    };

    EXPECT_THROW(Start(3), ProgramEnded);

    ASSERT_EQ(fake.messages.size(), 1u);
    const std::string folderWithSeparator = (folder.Folder() / "").string();
    EXPECT_EQ(U8(fake.messages[0].text),
              "The file Lexicon.txt must be in the " + folderWithSeparator + " Directory (Folder)");
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(U8(fake.messages[0].title), "Worvane");
    EXPECT_FALSE(gameFrameAtMessage);
    EXPECT_EQ(captionAtMessage, "Worvane - Level: 3");
    EXPECT_EQ(fake.endProgramCount, 1);
    EXPECT_EQ(fake.numbersDrawn, 0u);
    EXPECT_TRUE(ShownGameFrames(game).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingWordList,
                         ::testing::Values(MissingCase{"NoFile", false},
                                           MissingCase{"AFolderInItsPlace", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DegenerateCase {
    const char* name;
    std::string bytes;
};

class DegenerateWordList : public NewGame, public ::testing::WithParamInterface<DegenerateCase> {};

// No draw can ever give three different first letters: say so before drawing, then end.
TEST_P(DegenerateWordList, EndsInsteadOfDrawingForEver) {
    folder.WriteBytes(GetParam().bytes);
    // No numbers are scripted: a single draw would fail the test.
    EXPECT_THROW(Start(2), ProgramEnded);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, game.TooFewFirstLettersMessage());
    EXPECT_NE(U8(fake.messages[0].text).find(folder.LexiconPath().string()), std::string::npos)
        << "the message names the file";
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(U8(fake.messages[0].title), "Worvane");
    EXPECT_EQ(fake.numbersDrawn, 0u);
    EXPECT_EQ(fake.endProgramCount, 1);
    EXPECT_TRUE(ShownGameFrames(game).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DegenerateWordList,
    ::testing::Values(DegenerateCase{"Empty", ""},
                      DegenerateCase{"OnlyBlankLines", "\n  \r\n,\n\"\"\n"},
                      DegenerateCase{"OneEntry", "cobalt\n"},
                      DegenerateCase{"OneEntryRepeated", "cobalt\ncobalt\ncobalt\ncobalt\n"},
                      DegenerateCase{"OneFirstLetter", "cobalt\ncherry\ncactus\n"},
                      DegenerateCase{"TwoFirstLetters", "almond\nbanana\nacorns\nbutter\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three first letters exist, but the numbers keep drawing the same 'a' word: the set-up gives
// up after a million draws of three instead of hanging.
TEST_F(NewGame, ADrawThatNeverSucceedsGivesUpWithTheSameMessage) {
    std::vector<std::string> lines(50, "almond");
    lines.push_back("banana");
    lines.push_back("cherry");
    folder.Write(lines);
    fake.numberSource = [] { return 0.0; };
    EXPECT_THROW(Start(1), ProgramEnded);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, game.TooFewFirstLettersMessage());
    EXPECT_EQ(fake.numbersDrawn, 3u * 1'000'000u);
    EXPECT_TRUE(ShownGameFrames(game).empty());
}

struct DrawCase {
    const char* name;
    std::vector<double> draws;               // three numbers per attempt
    std::array<const char*, 3> secretWords;  // what the set-up keeps
};

// 1 almond, 2 banana, 3 cherry, 4 acorns, 5 damson, 6 butter, 7 Apples.
const std::vector<std::string> kSevenWords = {"almond", "banana", "cherry", "acorns",
                                              "damson", "butter", "Apples"};

std::vector<double> Attempts(std::initializer_list<std::initializer_list<int>> attempts) {
    std::vector<double> out;
    for (const auto& attempt : attempts) {
        for (int r : attempt) out.push_back(DrawEntry(r, 7));
    }
    return out;
}

class SecretWordDraw : public NewGame, public ::testing::WithParamInterface<DrawCase> {};

// Any pair with one first letter throws the whole draw away; all three words are drawn again.
TEST_P(SecretWordDraw, NeedsThreeDifferentInitials) {
    folder.Write(kSevenWords);
    fake.Script(GetParam().draws);
    fake.Script(PlainDeal());
    Start(1);
    EXPECT_EQ(U8(game.HiddenWords[1]), GetParam().secretWords[0]);
    EXPECT_EQ(U8(game.HiddenWords[2]), GetParam().secretWords[1]);
    EXPECT_EQ(U8(game.HiddenWords[3]), GetParam().secretWords[2]);
    EXPECT_EQ(fake.NumbersLeft(), 0u) << "three draws per attempt and eighteen for the deal";
    EXPECT_TRUE(fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SecretWordDraw,
    ::testing::Values(
        DrawCase{"DifferentAtOnce", Attempts({{3, 5, 2}}), {"cherry", "damson", "banana"}},
        DrawCase{
            "Words2And3Share", Attempts({{1, 2, 6}, {3, 5, 4}}), {"cherry", "damson", "acorns"}},
        DrawCase{
            "Words1And3Share", Attempts({{2, 1, 6}, {5, 4, 2}}), {"damson", "acorns", "banana"}},
        DrawCase{
            "Words1And2Share", Attempts({{4, 1, 3}, {6, 3, 1}}), {"butter", "cherry", "almond"}},
        DrawCase{"OneEntryTwice", Attempts({{3, 3, 1}, {1, 2, 3}}), {"almond", "banana", "cherry"}},
        DrawCase{"AllThreeShare", Attempts({{1, 4, 1}, {2, 4, 5}}), {"banana", "acorns", "damson"}},
        DrawCase{"TwoDiscardedInARow",
                 Attempts({{1, 4, 2}, {2, 6, 3}, {5, 1, 6}}),
                 {"damson", "almond", "butter"}},
        // Upper and lower case are different letters.
        DrawCase{
            "OtherCaseIsAnotherLetter", Attempts({{1, 7, 2}}), {"almond", "Apples", "banana"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A list of `matches` entries the secret words abcdef, ghijkl and mnopqr can spell, with entries
// they cannot spell in between.
struct MatchList {
    std::vector<std::string> lines;
    std::vector<std::string> matches;  // in file order
    std::array<int, 3> secretLines{};  // where abcdef, ghijkl and mnopqr stand, from 1
};

MatchList MakeMatchList(int matches) {
    const std::string pool = "abcdefghijklmnopqr";
    const std::array<std::string, 3> secrets = {"abcdef", "ghijkl", "mnopqr"};
    // Six different pool letters in increasing order: every such word can be spelt.
    std::vector<std::string> others;
    std::array<int, 6> at = {0, 1, 2, 3, 4, 5};
    while (static_cast<int>(others.size()) < matches - 3) {
        std::string word;
        for (int i : at) word += pool[static_cast<std::size_t>(i)];
        if (word != secrets[0] && word != secrets[1] && word != secrets[2])
            others.push_back(word);
        int p = 5;
        while (p >= 0 && at[static_cast<std::size_t>(p)] == 12 + p) --p;
        if (p < 0)
            break;
        ++at[static_cast<std::size_t>(p)];
        for (int q = p + 1; q < 6; ++q)
            at[static_cast<std::size_t>(q)] = at[static_cast<std::size_t>(q - 1)] + 1;
    }
    std::vector<std::string> ordered = others;
    ordered.insert(ordered.begin(), secrets[1]);
    ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(ordered.size() / 2), secrets[0]);
    ordered.push_back(secrets[2]);

    MatchList list;
    const std::array<std::string, 3> cannotSpell = {"abcdez", "aabcde", "Abcdef"};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (i % 3 == 1)
            list.lines.push_back(cannotSpell[i % cannotSpell.size()]);
        list.lines.push_back(ordered[i]);
        list.matches.push_back(ordered[i]);
        for (int s = 0; s < 3; ++s) {
            if (ordered[i] == secrets[static_cast<std::size_t>(s)])
                list.secretLines[static_cast<std::size_t>(s)] = static_cast<int>(list.lines.size());
        }
    }
    list.lines.push_back("zzzzzz");
    return list;
}

struct FillCase {
    int matches;
    int finalCount;
    int level;
    const char* caption;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.matches << " matches at level " << c.level;
}

class CandidateFill : public NewGame, public ::testing::WithParamInterface<FillCase> {};

// The list ends as the matches in file order, repeated until there are at least 300.
TEST_P(CandidateFill, RepeatsTheMatchesToAtLeast300) {
    const FillCase& c = GetParam();
    const MatchList list = MakeMatchList(c.matches);
    ASSERT_EQ(static_cast<int>(list.matches.size()), c.matches);
    folder.Write(list.lines);
    const int count = static_cast<int>(list.lines.size());
    fake.Script({DrawEntry(list.secretLines[0], count), DrawEntry(list.secretLines[1], count),
                 DrawEntry(list.secretLines[2], count)});
    fake.Script(PlainDeal());

    Start(c.level);

    ASSERT_EQ(game.CandidateCount, c.finalCount);
    const auto candidates = CandidateList(game);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        ASSERT_EQ(candidates[i], list.matches[i % list.matches.size()]) << "candidate " << i;
    }
    EXPECT_TRUE(game.Candidates[static_cast<std::size_t>(c.finalCount)].empty());
    EXPECT_EQ(U8(game.Caption), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    MatchCounts, CandidateFill,
    ::testing::Values(
        FillCase{3, 300, 1, "Worvane - Level: 1   No. Of words with these letters:  300"},
        FillCase{45, 315, 3, "Worvane - Level: 3   No. Of words with these letters:  315"},
        FillCase{150, 300, 6, "Worvane - Level: 6   No. Of words with these letters:  300"},
        FillCase{299, 598, 2, "Worvane - Level: 2   No. Of words with these letters:  598"},
        FillCase{300, 300, 4, "Worvane - Level: 4   No. Of words with these letters:  300"},
        FillCase{1200, 1200, 5, "Worvane - Level: 5   No. Of words with these letters:  1200"}),
    [](const auto& info) { return "Matches" + std::to_string(info.param.matches); });

TEST_F(NewGame, MoreThan2000MatchesKeepTheFirst2000) {
    const MatchList list = MakeMatchList(2500);
    folder.Write(list.lines);
    const int count = static_cast<int>(list.lines.size());
    fake.Script({DrawEntry(list.secretLines[0], count), DrawEntry(list.secretLines[1], count),
                 DrawEntry(list.secretLines[2], count)});
    fake.Script(PlainDeal());
    Start(1);
    ASSERT_EQ(game.CandidateCount, 2000);
    const std::vector<std::string> first2000(list.matches.begin(), list.matches.begin() + 2000);
    EXPECT_EQ(CandidateList(game), first2000);
    EXPECT_EQ(U8(game.Caption), "Worvane - Level: 1   No. Of words with these letters:  2000");
    EXPECT_TRUE(fake.messages.empty());
}

class LongWordList : public NewGame, public ::testing::WithParamInterface<int> {};

// Only the first 32767 entries are the word list; any further ones are ignored without a word.
// The candidate pass counts up to WordCount, the largest Integer here, so a 16-bit counter would
// wrap before the pass ended.
TEST_P(LongWordList, PlaysWithTheFirst32767Entries) {
    std::vector<std::string> lines(static_cast<std::size_t>(GetParam()), "xxxxxx");
    lines[0] = "almond";
    lines[1] = "banana";
    lines[32766] = "cherry";  // entry 32767, the last one used
    // Entries past the limit that would be candidates if they were read.
    for (std::size_t i = 32767; i < lines.size(); ++i) lines[i] = "almond";
    folder.Write(lines);
    // The last number below one draws the last entry counted.
    fake.Script({DrawEntry(1, 32767), DrawEntry(2, 32767), std::nextafter(1.0, 0.0)});
    fake.Script(PlainDeal());

    Start(1);

    EXPECT_EQ(game.WordCount, 32767);
    EXPECT_EQ(U8(game.HiddenWords[3]), "cherry");
    ASSERT_EQ(game.CandidateCount, 300);
    const std::vector<std::string> matches = {"almond", "banana", "cherry"};
    const auto candidates = CandidateList(game);
    for (std::size_t i = 0; i < candidates.size(); ++i) ASSERT_EQ(candidates[i], matches[i % 3]);
    EXPECT_TRUE(fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, LongWordList, ::testing::Values(32767, 32770),
                         [](const auto& info) { return "Lines" + std::to_string(info.param); });

// A word list saved on Windows, with accented letters: every letter is one box.
TEST_F(NewGame, AnAccentedWindowsMadeWordListIsPlayedLetterByLetter) {
    folder.WriteBytes(
        "\xEF\xBB\xBF"
        "éclair\r\nôtages\r\nübrige\r\nécrase\r\nzzzzzz\r\n");
    fake.Script(Draws({1, 2, 3}, 5));
    fake.Script(PlainDeal());
    Start(4);
    EXPECT_EQ(game.WordCount, 5);
    EXPECT_EQ(U8(game.HiddenWords[1]), "éclair");
    EXPECT_EQ(Row(game.MyLetters), "éclair");
    EXPECT_EQ(Row(game.Text1), "ôtages");
    EXPECT_EQ(Row(game.SwapLetters), "übrige");
    EXPECT_EQ(U8(game.MyLetters(1).text), "é");
    EXPECT_EQ(U8(game.SwapLetters(1).text), "ü");
    EXPECT_EQ(Row(game.Word1), "é__a__");
    EXPECT_EQ(Row(game.Text7), "ô__g__");
    // écrase can be spelt from the eighteen letters too.
    ASSERT_EQ(game.CandidateCount, 300);
    EXPECT_EQ(U8(game.Candidates[3]), "écrase");
    EXPECT_EQ(U8(game.Caption), "Worvane - Level: 4   No. Of words with these letters:  300");
}

// Five-letter secret words spell no entry at all; the set-up still finishes, with no candidates.
TEST_F(NewGame, SecretWordsThatSpellNothingLeaveTheCandidateListEmpty) {
    folder.Write({"abcde", "fghij", "klmno"});
    fake.Script(Draws({1, 2, 3}, 3));
    fake.Script(PlainDeal(15));
    Start(1);
    EXPECT_EQ(game.CandidateCount, 0);
    EXPECT_EQ(U8(game.Caption), "Worvane - Level: 1   No. Of words with these letters:  0");
    EXPECT_EQ(Row(game.SwapLetters), "mno___");
    EXPECT_EQ(Row(game.Word3), "k__n__");
    EXPECT_EQ(ShownGameFrames(game), kAllGameFrames);
}

}  // namespace
}  // namespace worvane::test
