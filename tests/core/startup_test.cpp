// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// startup_test.cpp: loading the window, holding its size and choosing a level.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "board_snapshot.h"
#include "case_names.h"
#include "door/game.h"
#include "fake_platform.h"
#include "game_fixture.h"
#include "game_view.h"
#include "session/session.h"
#include "state/worvane.h"

namespace worvane {
namespace {

using test::BoardSnapshot;
using test::FakePlatform;
using test::ShownGameFrames;
using test::U8;

// No word list is needed: nothing here reads it.
class StartUp : public test::GameOnAWordList {};

TEST_F(StartUp, LoadShowsOnlyTheLevelChoice) {
    Form_Load(game);
    EXPECT_TRUE(game.Frame1.visible);
    EXPECT_TRUE(game.Command2.visible);
    // No game frame may show before a level is chosen, which is also why the letter box Text1(1)
    // below cannot be reached.
    EXPECT_TRUE(ShownGameFrames(game).empty());
    EXPECT_FALSE(game.Command8.visible);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Board::Reachable(game.Option1(i))) << i;
    EXPECT_TRUE(Board::Reachable(game.Command1));
    // The choices run from 1 to 6, yet Option1 has an element 0 as well. It has to stay out of
    // reach, or a click could pick a level outside that range.
    EXPECT_FALSE(Board::Reachable(game.Option1(0)));
    EXPECT_FALSE(Board::Reachable(game.Text1(1)));
    EXPECT_EQ(U8(game.Caption), "Worvane");
    EXPECT_EQ(game.Level, 0);
    EXPECT_FALSE(game.Check1.checked);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(StartUp, LoadEnablesTheLevelsAndEmptiesTheLayOutRow) {
    // The board is spoiled first, so the checks after the load pass only if Form_Load itself
    // restores these controls, not because they started out that way.
    for (int i = 1; i <= 6; ++i) {
        game.Option1(i).enabled = false;
        game.Text2(i).text = Text(1, U'x');
    }
    Form_Load(game);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(game.Option1(i).enabled) << i;
        EXPECT_TRUE(game.Text2(i).text.empty()) << i;
    }
}

// The expected positions are half of what the window leaves over. For a width of 9960 the frame's
// left is (9960 - 2055) / 2 = 3952.5, and the backdrop's top is (7484 - 3975) / 2 = 1754.5.
struct CentringCase {
    double width, height;
    double frameLeft, frameTop;
    double backdropLeft, backdropTop;
};

// A window size as it reads: "9960x7484", "9959.5x7484.5".
std::string SizeText(double width, double height) {
    std::ostringstream text;
    text << width << 'x' << height;
    return text.str();
}

// GoogleTest finds this by argument-dependent lookup and shows the window size when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const CentringCase& c, std::ostream* os) {
    *os << SizeText(c.width, c.height);
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one the game fixture already has.
class LevelChoiceCentring : public test::GameOnAWordList,
                            public ::testing::WithParamInterface<CentringCase> {};

// Both are centred on the window's outer size at that moment, halves of odd sizes kept.
TEST_P(LevelChoiceCentring, FrameAndBackdropShareTheCentre) {
    const CentringCase& c = GetParam();
    // The size has to be set before the load, since the centring is worked out there and a later
    // resize does not repeat it.
    game.Width = c.width;
    game.Height = c.height;
    Form_Load(game);
    // Exact comparison of doubles is fine here, because halves are represented without rounding.
    EXPECT_EQ(game.Frame1.left, c.frameLeft);
    EXPECT_EQ(game.Frame1.top, c.frameTop);
    EXPECT_EQ(game.Command2.left, c.backdropLeft);
    EXPECT_EQ(game.Command2.top, c.backdropTop);
    // The backdrop shows as a red border, 120 twips at the sides and 180 above and below.
    EXPECT_EQ(game.Frame1.left - game.Command2.left, 120);
    EXPECT_EQ(game.Frame1.top - game.Command2.top, 180);
    EXPECT_EQ(game.Frame1.width, 2055);
    EXPECT_EQ(game.Command2.height, 3975);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LevelChoiceCentring,
                         ::testing::Values(CentringCase{9960, 7484, 3952.5, 1934.5, 3832.5, 1754.5},
                                           CentringCase{12001, 9000, 4973, 2692.5, 4853, 2512.5}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so the dots in a size such as 9959.5x7484.5 must not reach
                             // it.
                             return test::TestName(SizeText(info.param.width, info.param.height));
                         });

class WindowSize : public test::GameOnAWordList,
                   public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(WindowSize, ResizeHoldsTheWindowAtItsFixedSize) {
    Form_Load(game);
    game.Width = GetParam().first;
    game.Height = GetParam().second;
    // Taken after the load, so that only what Form_Resize does to the controls can count as a
    // change.
    const BoardSnapshot before(game.board());
    Form_Resize(game);
    EXPECT_EQ(game.Width, 9960);
    EXPECT_EQ(game.Height, 7484);
    // The resize that setting the size raises finds nothing to change.
    Form_Resize(game);
    EXPECT_EQ(game.Width, 9960);
    EXPECT_EQ(game.Height, 7484);
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    EXPECT_EQ(game.Frame1.left, 3952.5);  // the level choice is not re-centred
}

// The sizes cover one that is already right, smaller and larger ones, a wrong height alone, zero,
// and one only half a unit off in each direction.
INSTANTIATE_TEST_SUITE_P(DraggedSizes, WindowSize,
                         ::testing::Values(std::pair{9960.0, 7484.0}, std::pair{5000.0, 3000.0},
                                           std::pair{20000.0, 15000.0}, std::pair{9960.0, 100.0},
                                           std::pair{0.0, 0.0}, std::pair{9959.5, 7484.5}),
                         [](const auto& info) {
                             return test::TestName(SizeText(info.param.first, info.param.second));
                         });

TEST_F(StartUp, ChoosingALevelSetsLevelAndNothingElse) {
    Form_Load(game);
    const BoardSnapshot before(game.board());
    // Calling the handler directly leaves out what door.Press does around it. The option's mark
    // therefore does not move, and the board must match the snapshot exactly.
    Option1_Click(game, 5);
    EXPECT_EQ(game.Level, 5);
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    EXPECT_EQ(U8(game.Caption), "Worvane");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.numbersDrawn, 0u);
}

TEST_F(StartUp, ClickingALevelChoosesItAndTheLastClickWins) {
    Form_Load(game);
    door.Press(game.Option1(4));
    EXPECT_EQ(game.Level, 4);
    door.Press(game.Option1(2));
    EXPECT_EQ(game.Level, 2);
    // The loop starts at 0 to take in the unused element too: after pressing 4 and then 2, only
    // Option1(2) may be marked.
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(game.Option1(i).checked, i == 2) << i;
    EXPECT_EQ(U8(game.Caption), "Worvane");
    EXPECT_TRUE(ShownGameFrames(game).empty());
}

TEST_F(StartUp, ControlsWithoutAHandlerOnlyDoWhatTheToolkitDoes) {
    Form_Load(game);
    const BoardSnapshot atTheLevelChoice(game.board());
    EXPECT_TRUE(door.Press(game.Command2));
    EXPECT_TRUE(atTheLevelChoice.ChangedIn(game.board()).empty());

    test::ShowBoard(game);
    // A second snapshot is needed because showing the board changes what is visible, which would
    // otherwise be counted against the presses.
    const BoardSnapshot before(game.board());
    for (Control* c :
         {&game.MyLetters(1), &game.List1, &game.Label5, &game.Text9, &game.Label4(0)}) {
        EXPECT_TRUE(door.Press(*c)) << c->DisplayName();
    }
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    // A click on the check box flips it and runs nothing.
    door.Press(game.Check1);
    EXPECT_TRUE(game.Check1.checked);
    // Compared with the snapshot from before all the presses, so the check box is the single
    // difference that the whole series leaves behind.
    EXPECT_EQ(before.ChangedIn(game.board()), std::vector<std::string>{"Check1"});
    EXPECT_EQ(game.Level, 0);
    EXPECT_TRUE(fake.messages.empty());
}

}  // namespace
}  // namespace worvane
