// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// turns_word_search_test.cpp: the computer's anagram search, the word it plays, and its claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "board_snapshot.h"
#include "case_names.h"
#include "turns_fixture.h"

namespace worvane::test {
namespace {

struct SortCase {
    const char* name;
    const char* letters;
    const char* key;
};

class SortLettersKey : public MidGame, public ::testing::WithParamInterface<SortCase> {};

// The key is the first six characters in character-code order.
TEST_P(SortLettersKey, SortsTheFirstSixByCode) {
    const SortCase& c = GetParam();
    // SortLetters reads the text from this field and leaves the key in the same place.
    game.LetterKey = FromUtf8(c.letters);
    SortLetters(game);
    EXPECT_EQ(U8(game.LetterKey), c.key);
}

// Anagrams of six letters get the same key: lowest and tsewol both give elostw. From zyxwvutsr
// only z to u are kept and sorted. Codes put capitals before small letters and é (233) after z
// (122).
INSTANTIATE_TEST_SUITE_P(
    Keys, SortLettersKey,
    ::testing::Values(SortCase{"AWord", "lowest", "elostw"},
                      SortCase{"AlreadySorted", "abcdef", "abcdef"},
                      SortCase{"RepeatedLettersStay", "banana", "aaabnn"},
                      SortCase{"ShorterTextsSortWhatTheyHave", "tap", "apt"},
                      SortCase{"EmptyStaysEmpty", "", ""},
                      SortCase{"PastTheSixthIsIgnored", "zyxwvutsr", "uvwxyz"},
                      SortCase{"UpperCaseBeforeLowerCase", "baBAzZ", "ABZabz"},
                      SortCase{"ACapitalIsNotItsSmallLetter", "Lowest", "Leostw"},
                      SortCase{"AccentedLettersSortByTheirCode", "éclair", "acilré"}),
    test::CaseName());

// searched is a number of places, so the last place searched is index searched - 1 and the first
// one missed is index searched.
struct RangeCase {
    int level;
    int candidates;
    int searched;  // how many candidates from the front of the list are looked at
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "level " << c.level << ", " << c.candidates << " candidates";
}

class SearchRange : public MidGame, public ::testing::WithParamInterface<RangeCase> {};

// An anagram of the rack is found at the last place searched and missed one place further on.
TEST_P(SearchRange, TheLevelSetsHowFarTheComputerLooks) {
    const RangeCase& c = GetParam();
    game.Level = static_cast<Integer>(c.level);
    game.CandidateCount = static_cast<Integer>(c.candidates);
    // The places past CandidateCount are filled too, so nothing left there can match by accident.
    std::fill(game.Candidates.begin(), game.Candidates.end(), Text(U"zither"));
    const auto place = [&](int index) {
        game.Candidates[static_cast<std::size_t>(index)] = U"lowest";
    };

    // When the range reaches kMaxCandidates there is no place behind it to try.
    if (c.searched < Worvane::kMaxCandidates) {
        place(c.searched);
        // The index is built from the list, so it has to be built anew after a candidate changes
        // and before the next search.
        IndexCandidates(game);
        Lay(game.MyLetters, "tsewol");
        FindComputerWord(game);
        EXPECT_EQ(game.ComputerFoundWord, kFalse) << "found past the range";
        EXPECT_TRUE(fake.messages.empty());
        game.Candidates[static_cast<std::size_t>(c.searched)] = U"zither";
    }
    // At level 0 and below nothing is searched, so there is no last place; the first half has
    // already shown that entry 0 is missed.
    if (c.searched > 0) {
        place(c.searched - 1);
        IndexCandidates(game);
        Lay(game.MyLetters, "tsewol");
        fake.Script(PlainDeal());
        FindComputerWord(game);
        EXPECT_EQ(game.ComputerFoundWord, kTrue) << "missed at the end of the range";
        EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"My Word:lowest"});
    }
}

// Level 1 looks at the whole list. From level 2 on the numbers follow candidates / (2 * level),
// rounded to the nearest whole: 2000 / 6 = 333.3 gives 333 and 2000 / 12 = 166.7 gives 167. Level
// 0 and negative levels search nothing.
INSTANTIATE_TEST_SUITE_P(
    Levels, SearchRange,
    ::testing::Values(RangeCase{1, 300, 300}, RangeCase{2, 300, 75}, RangeCase{3, 300, 50},
                      RangeCase{4, 300, 38},  // 37.5: a half goes to the even 38
                      RangeCase{5, 300, 30}, RangeCase{6, 300, 25}, RangeCase{1, 2000, 2000},
                      RangeCase{2, 2000, 500}, RangeCase{3, 2000, 333}, RangeCase{4, 2000, 250},
                      RangeCase{5, 2000, 200}, RangeCase{6, 2000, 167},
                      RangeCase{4, 302, 38},  // 37.75
                      RangeCase{4, 308, 38},  // 38.5: a half goes to the even 38, not 39
                      RangeCase{0, 300, 0}, RangeCase{-2, 300, 0}),
    [](const auto& info) {
        // A minus sign is not allowed in a test name, so -2 is written Minus2.
        const std::string level = info.param.level < 0 ? "Minus" + std::to_string(-info.param.level)
                                                       : std::to_string(info.param.level);
        return "Level" + level + "Of" + std::to_string(info.param.candidates);
    });

// The searches of one case share a game, so a word played in one is on record for the next.
struct SearchCase {
    const char* name;
    std::vector<const char*> candidates;
    std::vector<const char*> playedBefore;  // UsedWords from entry 1 on
    // What each of a run of searches with the rack "tsewol" plays; "" for nothing.
    std::vector<const char*> plays;
};

class Search : public MidGame, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Search, PlaysTheFirstUnplayedAnagram) {
    const SearchCase& c = GetParam();
    game.CandidateCount = 0;
    for (const char* w : c.candidates) {
        game.Candidates[static_cast<std::size_t>(game.CandidateCount++)] = FromUtf8(w);
    }
    IndexCandidates(game);
    for (const char* w : c.playedBefore) RecordPlayedWord(game, FromUtf8(w));

    for (std::size_t turn = 0; turn < c.plays.size(); ++turn) {
        SCOPED_TRACE("search " + std::to_string(turn + 1));
        const std::string expected = c.plays[turn];
        fake.messages.clear();
        // Laid again each time, because the deal after a played word puts other letters on the
        // rack.
        Lay(game.MyLetters, "tsewol");
        // An empty entry means no word and hence no deal; numbers scripted for it would be left
        // over and fail the check at the end of the loop.
        if (!expected.empty())
            fake.Script(PlainDeal());
        FindComputerWord(game);
        if (expected.empty()) {
            EXPECT_EQ(game.ComputerFoundWord, kFalse);
            EXPECT_TRUE(fake.messages.empty());
        } else {
            EXPECT_EQ(game.ComputerFoundWord, kTrue);
            EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"My Word:" + expected});
        }
        EXPECT_EQ(fake.NumbersLeft(), 0u);
    }
}

// In the first case owlets is played because it stands before lowest, then lowest, and the third
// search finds both on record. lowestly matches because its key comes from lowest alone and
// becomes elostw, yet the whole word is played. lowes has five letters, so its key elosw is
// shorter than the rack's.
INSTANTIATE_TEST_SUITE_P(
    Candidates, Search,
    ::testing::Values(
        // The later anagram stays available for a later turn.
        SearchCase{"TheEarlierOfTwoAnagramsFirst",
                   {"zither", "owlets", "lowest"},
                   {},
                   {"owlets", "lowest", ""}},
        SearchCase{"AWordAlreadyPlayedIsSkipped",
                   {"lowest", "owlets"},
                   {"mellow", "lowest"},
                   {"owlets", ""}},
        // Its copies still count towards the range, but once played every copy is used.
        SearchCase{"AWordListedOftenIsPlayedOnce",
                   {"lowest", "lowest", "zither", "lowest"},
                   {},
                   {"lowest", ""}},
        SearchCase{"LetterCaseMustMatch", {"Lowest", "LOWEST", "lowesT"}, {}, {""}},
        SearchCase{"ALongerWordKeyedOnItsFirstSix", {"lowestly"}, {}, {"lowestly"}},
        SearchCase{"AShorterWordDoesNotMatch", {"lowes", "owlet"}, {}, {""}}),
    test::CaseName());

TEST_F(MidGame, NoWordLeavesEverythingAsItWas) {
    // bowels differs from the rack by one letter and Lowest by the capital alone, so neither has
    // the key elostw.
    SetCandidates({"zither", "bowels", "Lowest"});
    Lay(game.MyLetters, "tsewol");
    game.ComputerFoundWord = kTrue;  // what an earlier search left
    const BoardSnapshot before(game.board());

    FindComputerWord(game);

    // The flag is written even when nothing is found; otherwise the kTrue set above would survive.
    EXPECT_EQ(game.ComputerFoundWord, kFalse);
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.numbersDrawn, 0u);
    EXPECT_EQ(game.UsedWordCount, 0);
}

// Announced, listed, scored, recorded; then the bonus is recounted and everything re-dealt.
TEST_F(MidGame, PlayingAWord) {
    SetCandidates({"zither", "lowest"});
    Lay(game.MyLetters, "tsewol");
    game.MyScore.text = U"120";
    game.YourScore.text = U"70";
    game.Text9.text = U" 20";
    game.List1.items = {U"cobalt", U"frisky"};
    RecordPlayedWord(game, U"mellow");
    SetSwapBoxesEnabled(false);
    game.Check1.checked = false;
    fake.Script(ReversedDeal());
    std::size_t listAtMessage = 0;
    std::string scoreAtMessage;
    // Captured while the word is being announced, to fix the order: the message comes first, the
    // listing and the score after it.
    fake.onMessage = [&](const ShownMessage&) {
        listAtMessage = game.List1.items.size();
        scoreAtMessage = U8(game.MyScore.text);
    };

    FindComputerWord(game);

    ASSERT_EQ(fake.messages.size(), 1u) << "shown even with Show Responses unticked";
    EXPECT_EQ(U8(fake.messages[0].text), "My Word:lowest");
    EXPECT_EQ(U8(fake.messages[0].title), "Word Found");
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(listAtMessage, 2u);
    EXPECT_EQ(scoreAtMessage, "120");

    EXPECT_EQ(game.ComputerFoundWord, kTrue);
    EXPECT_EQ(game.List1.items, (std::vector<Text>{U"cobalt", U"frisky", U"lowest"}));
    EXPECT_EQ(U8(game.MyScore.text), "190");  // 120 + 50 + 20
    EXPECT_EQ(U8(game.YourScore.text), "70");
    EXPECT_EQ(game.UsedWordCount, 2);
    EXPECT_EQ(U8(game.UsedWords[2]), "lowest");
    EXPECT_EQ(U8(game.WordToCheck), "lowest");
    // The score took the old bonus of 20. The recount after it sees three words, so the new bonus
    // of 30 can only help a later word.
    EXPECT_EQ(U8(game.Text9.text), " 30");  // 10 for each word in the list
    EXPECT_TRUE(AllSwapBoxesEnabled());
    EXPECT_EQ(Row(game.MyLetters), "wollem");
    EXPECT_EQ(Row(game.Text1), "yksirf");
    EXPECT_EQ(Row(game.SwapLetters), "tlaboc");
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

// The record is full: the word is still played and scored, just not written down.
TEST_F(MidGame, WordsPastTheRecordsRoomAreNotRecorded) {
    SetCandidates({"lowest"});
    // One word more than there is room for; the last call must leave the count and the entries
    // alone.
    for (int k = 1; k <= Worvane::kMaxUsedWords + 1; ++k) RecordPlayedWord(game, U"zither");
    ASSERT_EQ(game.UsedWordCount, Worvane::kMaxUsedWords) << "a word past the room is dropped";
    Lay(game.MyLetters, "tsewol");
    fake.Script(PlainDeal());

    FindComputerWord(game);

    EXPECT_EQ(game.ComputerFoundWord, kTrue);
    EXPECT_EQ(game.List1.items, std::vector<Text>{U"lowest"});
    EXPECT_EQ(U8(game.MyScore.text), "50");
    EXPECT_EQ(game.UsedWordCount, Worvane::kMaxUsedWords);
    // Entry kMaxUsedWords is the last one in use, since the record begins at 1 and entry 0 stays
    // empty.
    EXPECT_EQ(U8(game.UsedWords[Worvane::kMaxUsedWords]), "zither");
    EXPECT_TRUE(game.UsedWords[0].empty());
    EXPECT_FALSE(PlayedWithin(game, U"lowest", Worvane::kMaxUsedWords)) << "open to play again";
}

// mineAfterWord is the computer's score once the word has been added, before any claim. claimed
// and ending are read only when claims is true.
struct ClaimCase {
    const char* name;
    const char* mineAfterWord;
    const char* yours;
    bool claims;
    const char* claimed;  // the computer's score as the claim is announced
    const char* ending;
};

class Claim : public MidGame, public ::testing::WithParamInterface<ClaimCase> {};

// The computer pays 1200 and doubles the rest when that leaves it level with the player or ahead.
TEST_P(Claim, ClaimsOnlyWhenItWouldNotBeBehind) {
    const ClaimCase& c = GetParam();
    SetCandidates({"lowest"});
    Lay(game.MyLetters, "tsewol");
    game.Text9.text = U"0";
    // Starts 50 lower: with a bonus of 0 the word adds 50, so 1210 is reached from 1160.
    game.MyScore.text = Decimal(std::stoll(c.mineAfterWord) - 50);
    game.YourScore.text = FromUtf8(c.yours);
    fake.Script(PlainDeal());
    fake.answers = {Answer::Yes};
    std::string scoreAtClaim;
    fake.onMessage = [&](const ShownMessage& m) {
        // The score has to be caught here, since answering Yes sets it back to 0 before the search
        // returns.
        if (U8(m.text).starts_with("I now know"))
            scoreAtClaim = U8(game.MyScore.text);
    };

    FindComputerWord(game);

    if (c.claims) {
        ASSERT_EQ(MessageTexts(fake),
                  (std::vector<std::string>{"My Word:lowest",
                                            std::string("I now know all three words") + c.ending,
                                            "Play Again"}));
        EXPECT_EQ(U8(fake.messages[1].title), "Worvane");
        EXPECT_EQ(fake.messages[1].buttons, Buttons::Ok);
        EXPECT_EQ(scoreAtClaim, c.claimed);
        EXPECT_EQ(U8(game.MyScore.text), "0");
        EXPECT_EQ(U8(game.YourScore.text), "0");
    } else {
        EXPECT_EQ(MessageTexts(fake), std::vector<std::string>{"My Word:lowest"});
        EXPECT_EQ(U8(game.MyScore.text), c.mineAfterWord);
        EXPECT_EQ(U8(game.YourScore.text), c.yours);
        // A claim fills Text6 with the first secret word, so without one it must still be empty.
        EXPECT_EQ(Row(game.Text6), "______");
        EXPECT_EQ(fake.answers.size(), 1u) << "no question asked";
    }
}

// (1210 - 1200) * 2 = 20: level with 20 claims, behind 30 does not. 1300 gives 200 against 150.
// For 1700 it is 1000 against 990, where comparing the texts would put 1000 first, as 1 comes
// before 9. At exactly 1200 the rest is 0 and would be level with the player's 0, yet the score
// must be above 1200.
INSTANTIATE_TEST_SUITE_P(
    Scores, Claim,
    ::testing::Values(ClaimCase{"LevelWithThePlayer", "1210", "20", true, "20",
                                " But You Still WIN!!"},
                      ClaimCase{"ThePlayerWouldBeAhead", "1210", "30", false, "", ""},
                      ClaimCase{"AheadOfThePlayer", "1300", "150", true, "200", " I WIN!!"},
                      ClaimCase{"ThePlayerIsInDebt", "1210", "-50", true, "20", " I WIN!!"},
                      ClaimCase{"ScoresComparedAsNumbers", "1700", "990", true, "1000", " I WIN!!"},
                      ClaimCase{"Exactly1200IsNotAbove1200", "1200", "0", false, "", ""}),
    test::CaseName());

// A game in which the next word is sure to bring a claim, so the answers Yes and No are tried from
// the same board.
class AfterTheClaim : public MidGame {
  protected:
    void SetUp() override {
        MidGame::SetUp();
        // A game in progress: letters 1 and 4 given, a guess half typed, the level choice away.
        Lay(game.Word1, "c__a__");
        Lay(game.Word2, "f__s__");
        Lay(game.Word3, "m__l__");
        Lay(game.Text6, "cx_a__");
        Lay(game.Text7, "f__s__");
        Lay(game.Text8, "m__lqq");
        ShowBoard(game);
        game.Check1.checked = true;
        SetCandidates({"lowest"});
        Lay(game.MyLetters, "tsewol");
        // 1250 + 50 + 10 = 1310, and 2 * 110 = 220 is ahead of the player's 40, so playing lowest
        // leads to the claim.
        game.MyScore.text = U"1250";
        game.YourScore.text = U"40";
        game.Text9.text = U" 10";
        game.List1.items = {U"cobalt"};
    }
};

TEST_F(AfterTheClaim, YesShowsTheWordsAndTheLevelChoiceOverTheBoard) {
    fake.Script(ReversedDeal());
    fake.answers = {Answer::Yes};

    FindComputerWord(game);

    ASSERT_EQ(MessageTexts(fake),
              (std::vector<std::string>{"My Word:lowest", "I now know all three words I WIN!!",
                                        "Play Again", "Letters Jumbled"}));
    EXPECT_EQ(fake.messages[2].buttons, Buttons::YesNo);
    EXPECT_EQ(U8(fake.messages[2].title), "New Game");

    // The wrongly typed x and q are overwritten along with the empty boxes.
    EXPECT_EQ(Row(game.Text6), "cobalt");
    EXPECT_EQ(Row(game.Text7), "frisky");
    EXPECT_EQ(Row(game.Text8), "mellow");
    EXPECT_EQ(Row(game.Word1), "cobalt");
    EXPECT_EQ(Row(game.Word2), "frisky");
    EXPECT_EQ(Row(game.Word3), "mellow");

    EXPECT_TRUE(game.Frame1.visible);
    EXPECT_TRUE(game.Command2.visible);
    // Halves have an exact binary form, so these doubles can be compared for equality.
    EXPECT_EQ(game.Frame1.left, 3952.5);
    EXPECT_EQ(game.Frame1.top, 1934.5);
    EXPECT_EQ(game.Command2.left, 3832.5);
    EXPECT_EQ(game.Command2.top, 1754.5);
    EXPECT_EQ(U8(game.MyScore.text), "0");
    EXPECT_EQ(U8(game.YourScore.text), "0");
    EXPECT_EQ(ShownGameFrames(game), kAllGameFrames);

    // The word search then finishes: the word is recorded, the bonus recounted, all re-dealt.
    EXPECT_EQ(game.ComputerFoundWord, kTrue);
    // Still 1 after the scores went back to 0, because the word is recorded only once the question
    // is answered.
    EXPECT_EQ(game.UsedWordCount, 1);
    EXPECT_EQ(U8(game.UsedWords[1]), "lowest");
    EXPECT_EQ(U8(game.Text9.text), " 20");
    EXPECT_TRUE(AllSwapBoxesEnabled());
    EXPECT_EQ(Row(game.MyLetters), "wollem");
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

TEST_F(AfterTheClaim, NoEndsTheProgramThere) {
    fake.answers = {Answer::No};

    // The end of the program reaches the test as an exception, so the rest of the search never
    // runs.
    EXPECT_THROW(FindComputerWord(game), ProgramEnded);

    EXPECT_EQ(fake.endProgramCount, 1);
    EXPECT_EQ(fake.messages.size(), 3u);
    EXPECT_EQ(U8(game.MyScore.text), "220");  // 2 * (1310 - 1200), as claimed
    EXPECT_FALSE(game.Frame1.visible);
    // Recording comes after the claim, so the word that led to it is not on record.
    EXPECT_EQ(game.UsedWordCount, 0);
    EXPECT_EQ(fake.numbersDrawn, 0u) << "nothing dealt after the end";
}

}  // namespace
}  // namespace worvane::test
