// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// deal_test.cpp: shuffling the eighteen secret letters and laying them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board_snapshot.h"
#include "case_names.h"
#include "door/game.h"
#include "fake_platform.h"
#include "game_fixture.h"
#include "game_view.h"
#include "letters/letters.h"
#include "session/session.h"
#include "state/worvane.h"

namespace worvane {
namespace {

using test::BoardSnapshot;
using test::DealTaking;
using test::FakePlatform;
using test::PrintTo;
using test::Row;
using test::U8;

struct DealCase {
    const char* name;
    std::array<const char*, 3> words;
    std::vector<double> numbers;
    // The rows after the deal, "_" for a box left empty.
    const char* computer;
    const char* player;
    const char* swapPanel;
};

std::vector<int> Repeat(int k, int times) {
    return std::vector<int>(static_cast<std::size_t>(times), k);
}

// k = n, n - 1, ..., 1: the last letter left, every time.
std::vector<int> LastEachTime(int n) {
    std::vector<int> ks;
    for (int k = n; k >= 1; --k) ks.push_back(k);
    return ks;
}

// The same number for every letter.
std::vector<double> Same(double u, int n) {
    return std::vector<double>(static_cast<std::size_t>(n), u);
}

class Deal : public test::GameOnAWordList, public ::testing::WithParamInterface<DealCase> {};

// The drawn letters go, in draw order, 1-6 to the computer, 7-12 to the player and 13-18 to the
// swap panel.
TEST_P(Deal, LandsEachDrawnLetterInItsBox) {
    const DealCase& c = GetParam();
    game.HiddenWords = {U"", FromUtf8(c.words[0]), FromUtf8(c.words[1]), FromUtf8(c.words[2])};
    fake.Script(c.numbers);
    DealLetters(game);
    EXPECT_EQ(Row(game.MyLetters), c.computer);
    EXPECT_EQ(Row(game.Text1), c.player);
    EXPECT_EQ(Row(game.SwapLetters), c.swapPanel);
    EXPECT_EQ(fake.NumbersLeft(), 0u) << "one number per letter of the pool";
}

INSTANTIATE_TEST_SUITE_P(
    Draws, Deal,
    ::testing::Values(
        DealCase{"AlwaysTheFirstKeepsThePoolOrder",
                 {"abcdef", "ghijkl", "mnopqr"},
                 DealTaking(Repeat(1, 18)),
                 "abcdef",
                 "ghijkl",
                 "mnopqr"},
        DealCase{"AlwaysTheLastReversesIt",
                 {"abcdef", "ghijkl", "mnopqr"},
                 DealTaking(LastEachTime(18)),
                 "rqponm",
                 "lkjihg",
                 "fedcba"},
        DealCase{"NumbersJustBelowOneTakeTheLast",
                 {"abcdef", "ghijkl", "mnopqr"},
                 Same(std::nextafter(1.0, 0.0), 18),
                 "rqponm",
                 "lkjihg",
                 "fedcba"},
        DealCase{"ZeroTakesTheFirst",
                 {"abcdef", "ghijkl", "mnopqr"},
                 Same(0.0, 18),
                 "abcdef",
                 "ghijkl",
                 "mnopqr"},
        DealCase{"AlwaysTheSecondSkipsTheFirst",
                 {"abcdef", "ghijkl", "mnopqr"},
                 DealTaking({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}),
                 "bcdefg",
                 "hijklm",
                 "nopqra"},
        // Pool "abcdefghijklmnopqr": take k = 18 (r), then 1 (a), 9 (j), 3 (d), 14 (q), ... of what
        // is left each time.
        DealCase{"MixedDraws",
                 {"abcdef", "ghijkl", "mnopqr"},
                 DealTaking({18, 1, 9, 3, 14, 7, 1, 10, 2, 2, 8, 5, 1, 1, 3, 2, 2, 1}),
                 "rajdqi",
                 "boefpl",
                 "cgmknh"},
        DealCase{"RepeatedLettersAreDealtSeparately",
                 {"banana", "nannie", "anoint"},
                 DealTaking(Repeat(1, 18)),
                 "banana",
                 "nannie",
                 "anoint"},
        DealCase{"AccentedLettersDealtOneByOne",
                 {"éclair", "ôtages", "übrige"},
                 DealTaking(LastEachTime(18)),
                 "egirbü",
                 "segatô",
                 "rialcé"},
        // A seven-letter word makes a pool of nineteen: all are shuffled, the last one drawn is
        // not dealt.
        DealCase{"ALongPoolDealsOnlyEighteen",
                 {"abcdefg", "hijklm", "nopqrs"},
                 DealTaking(LastEachTime(19)),
                 "srqpon",
                 "mlkjih",
                 "gfedcb"},
        // Five-letter words make a pool of fifteen: the boxes past its end stay empty.
        DealCase{"AShortPoolLeavesTheLastBoxesEmpty",
                 {"abcde", "fghij", "klmno"},
                 DealTaking(Repeat(1, 15)),
                 "abcdef",
                 "ghijkl",
                 "mno___"}),
    test::CaseName());

using DealPool = test::GameOnAWordList;

TEST_F(DealPool, TheEighteenBoxesHoldExactlyTheSecretLetters) {
    game.HiddenWords = {U"", U"banana", U"cobalt", U"mellow"};
    for (double u : {0.0, 0.13, 0.5, 0.77, 0.999}) {
        fake.Script(std::vector<double>(18, u));
        DealLetters(game);
        std::string dealt = Row(game.MyLetters) + Row(game.Text1) + Row(game.SwapLetters);
        std::string pool = "bananacobaltmellow";
        std::sort(dealt.begin(), dealt.end());
        std::sort(pool.begin(), pool.end());
        EXPECT_EQ(dealt, pool) << "u = " << u;
    }
}

class DealFixture : public test::GameOnAWordList {
  protected:
    void SetUp() override {
        Form_Load(game);
        game.HiddenWords = {U"", U"abcdef", U"ghijkl", U"mnopqr"};
        // What the last turn left behind.
        for (int i = 1; i <= 6; ++i) {
            game.MyLetters(i).text = U"z";
            game.Text1(i).text = U"y";
            game.SwapLetters(i).text = U"x";
            game.SwapLetters(i).enabled = false;
        }
        game.Text2(1).text = U"w";
        game.Text2(2).text = U"v";
        game.ComputerSwapCount = 3;
        fake.Script(DealTaking(Repeat(1, 18)));
    }
};

TEST_F(DealFixture, AnnouncesItselfOnlyWhenShowResponsesIsChecked) {
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        fake.messages.clear();
        fake.numbers.clear();
        fake.Script(DealTaking(Repeat(1, 18)));
        game.Check1.checked = checked;
        DealLetters(game);
        if (checked) {
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_EQ(U8(fake.messages[0].text), "Letters Jumbled");
            EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
            EXPECT_EQ(U8(fake.messages[0].title), "Worvane");
        } else {
            EXPECT_TRUE(fake.messages.empty());
        }
    }
}

// The message comes after the letters are laid out and before the lay-out row is emptied.
TEST_F(DealFixture, LettersJumbledShowsTheNewLettersAndTheOldLayOutRow) {
    game.Check1.checked = true;
    int shown = 0;
    fake.onMessage = [&](const test::ShownMessage&) {
        ++shown;
        EXPECT_EQ(Row(game.MyLetters), "abcdef");
        EXPECT_EQ(Row(game.Text1), "ghijkl");
        EXPECT_EQ(Row(game.SwapLetters), "mnopqr");
        EXPECT_EQ(Row(game.Text2), "wv____");
        EXPECT_EQ(game.ComputerSwapCount, 3);
    };
    DealLetters(game);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Row(game.Text2), "______");
}

TEST_F(DealFixture, EmptiesTheLayOutRowEnablesTheSwapBoxesAndResetsTheSwapCount) {
    game.Text1(2).enabled = false;  // disabled by a turn; a deal leaves it so
    game.LayoutPos = 3;
    game.YourScore.text = U"150";
    game.Text9.text = U" 20";
    game.Label5.visible = false;
    const BoardSnapshot before(game.board());

    DealLetters(game);

    EXPECT_EQ(Row(game.Text2), "______");
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(game.SwapLetters(i).enabled) << i;
    EXPECT_EQ(game.ComputerSwapCount, 0);
    EXPECT_FALSE(game.Text1(2).enabled);
    EXPECT_EQ(game.LayoutPos, 3);
    // Nothing but the letter boxes, the lay-out row and the swap boxes' state changed.
    for (const std::string& name : before.ChangedIn(game.board())) {
        const bool dealt = name.starts_with("MyLetters(") || name.starts_with("Text1(") ||
                           name.starts_with("SwapLetters(") || name.starts_with("Text2(");
        EXPECT_TRUE(dealt) << name << " changed";
    }
}

}  // namespace
}  // namespace worvane
