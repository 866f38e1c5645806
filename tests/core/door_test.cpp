// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// door_test.cpp: the front door takes only the input a player could make, and tells a front end
// what the input changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_snapshot.h"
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
using test::FakePlatform;
using test::Lay;
using test::Row;

// A running game's board with "stream" in the yellow row; nothing here reads the word list.
class Door : public test::GameOnAWordList {
  protected:
    Door() {
        door.Load();
        test::ShowBoard(game);
        Lay(game.Text1, "stream");
    }
};

struct PressCase {
    std::string name;
    Control& (*target)(Worvane&);
    void (*arrange)(Worvane&);
    bool taken;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

std::string PressCaseName(const ::testing::TestParamInfo<PressCase>& info) {
    return info.param.name;
}

class DoorPress : public Door, public ::testing::WithParamInterface<PressCase> {};

// A press a player could not make changes nothing at all, whatever its handler would do; one
// the door takes runs the handler. "<" rotates the row when it acts, so it shows which happened.
TEST_P(DoorPress, TakesOnlyWhatAPlayerCouldPress) {
    GetParam().arrange(game);
    const Control& target = GetParam().target(game);
    const BoardSnapshot before(game.board());

    EXPECT_EQ(door.TakesPress(target), GetParam().taken);
    EXPECT_EQ(door.Press(target), GetParam().taken);
    EXPECT_EQ(before.ChangedIn(game.board()).empty(), !GetParam().taken);
    if (!GetParam().taken) {
        EXPECT_TRUE(fake.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Door, DoorPress,
    ::testing::Values(
        PressCase{"RotateInAGo", [](Worvane& g) -> Control& { return g.Command4; }, [](Worvane&) {},
                  true},
        PressCase{"DisabledButton", [](Worvane& g) -> Control& { return g.Command4; },
                  [](Worvane& g) { g.Command4.enabled = false; }, false},
        PressCase{"HiddenButton", [](Worvane& g) -> Control& { return g.Command4; },
                  [](Worvane& g) { g.Command4.visible = false; }, false},
        PressCase{"ButtonInAHiddenFrame", [](Worvane& g) -> Control& { return g.Command4; },
                  [](Worvane& g) { g.Frame4.visible = false; }, false},
        PressCase{"ButtonInADisabledFrame", [](Worvane& g) -> Control& { return g.Command4; },
                  [](Worvane& g) { g.Frame4.enabled = false; }, false},
        // Its row's idle test holds: the handler would do nothing.
        PressCase{"RotateWhileALetterIsHeld", [](Worvane& g) -> Control& { return g.Command4; },
                  [](Worvane& g) { Text1_Click(g, 2); }, false},
        // "Submit Word" checks the row and asks the word list; behind the level choice it cannot
        // be reached, and the door keeps it from running.
        PressCase{"SubmitAtTheLevelChoice", [](Worvane& g) -> Control& { return g.Command3; },
                  [](Worvane& g) { Form_Load(g); }, false},
        PressCase{"YellowBox", [](Worvane& g) -> Control& { return g.Text1(2); }, [](Worvane&) {},
                  true}),
    PressCaseName);

TEST_F(Door, APressDoesWhatTheToolkitDoesWithAClickAndThenRunsTheHandler) {
    // At the level choice, an option becomes the chosen one of its frame, and its handler sets
    // the level.
    const auto made = test::MakeGame();
    Game& start = made->door;
    start.Load();
    Worvane& level = made->game;
    ASSERT_TRUE(start.Press(level.Option1(4)));
    EXPECT_TRUE(level.Option1(4).checked);
    EXPECT_EQ(level.Level, 4);
    ASSERT_TRUE(start.Press(level.Option1(2)));
    EXPECT_FALSE(level.Option1(4).checked);
    EXPECT_TRUE(level.Option1(2).checked);
    EXPECT_EQ(level.Level, 2);

    // A check box flips, as setting it to the other state does.
    ASSERT_FALSE(game.Check1.checked);
    ASSERT_TRUE(door.Press(game.Check1));
    EXPECT_TRUE(game.Check1.checked);
    ASSERT_TRUE(door.SetChecked(game.Check1, false));
    EXPECT_FALSE(game.Check1.checked);
}

TEST_F(Door, TypingAndTheCheckBoxAreTestedForReachTheSameWay) {
    game.Frame8.visible = false;
    game.Frame9.enabled = false;
    EXPECT_FALSE(door.Type(game.Text8(1), U"x"));
    EXPECT_FALSE(door.SetChecked(game.Check1, true));
    EXPECT_EQ(test::U8(game.Text8(1).text), "");
    EXPECT_FALSE(game.Check1.checked);

    game.Frame8.visible = true;
    game.Frame9.enabled = true;
    EXPECT_TRUE(door.Type(game.Text8(1), U"x"));
    EXPECT_TRUE(door.SetChecked(game.Check1, true));
    EXPECT_EQ(test::U8(game.Text8(1).text), "x");
    EXPECT_TRUE(game.Check1.checked);
}

TEST_F(Door, AControlOfAnotherBoardIsRefusedLoudly) {
    const auto other = test::MakeGame();
    EXPECT_THROW(door.Press(other->game.Command4), std::invalid_argument);
    EXPECT_THROW(door.Type(other->game.Text6(1), U"x"), std::invalid_argument);
    EXPECT_EQ(Row(game.Text1), "stream");
}

std::vector<std::string> Names(const std::vector<const Control*>& controls) {
    std::vector<std::string> names;
    for (const Control* c : controls) names.push_back(c->DisplayName());
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(Door, ReportsTheControlsWhoseDrawingChangedSinceTheLastDraw) {
    // The first time, everything is to be drawn; then nothing, until something changes.
    EXPECT_EQ(door.ChangedSinceLastDraw().size(), game.board().Controls().size());
    EXPECT_TRUE(door.ChangedSinceLastDraw().empty());

    // Taking up a letter changes its box, and makes "<" and ">" idle though their data stays.
    ASSERT_TRUE(door.Press(game.Text1(2)));
    const std::vector<std::string> changed = Names(door.ChangedSinceLastDraw());
    EXPECT_TRUE(Has(changed, "Text1(2)"));
    EXPECT_TRUE(Has(changed, "Command4"));
    EXPECT_TRUE(Has(changed, "Command5"));
    EXPECT_FALSE(Has(changed, "Text1(3)"));
    EXPECT_FALSE(Has(changed, "YourScore"));

    // A change undone before the next draw needs no drawing; one left in place does.
    game.Label5.visible = false;
    game.Label5.visible = true;
    game.MyScore.text = U"50";
    EXPECT_EQ(Names(door.ChangedSinceLastDraw()), std::vector<std::string>{"MyScore"});
}

}  // namespace
}  // namespace worvane

namespace worvane {
namespace {

// Each input the door takes leaves the words for it; a press it turns away leaves none, and
// neither does typing, which the screen reader echoes itself.
TEST_F(Door, LeavesTheWordsOfEachInputItTakes) {
    ASSERT_TRUE(door.Press(game.Text1(2)));
    EXPECT_EQ(test::U8(door.Announcement()), "Picked up t from your letter 2.");
    EXPECT_FALSE(door.Press(game.Command4)) << "idle while a letter is held";
    EXPECT_EQ(test::U8(door.Announcement()), "");
    ASSERT_TRUE(door.Press(game.Text1(5)));
    EXPECT_EQ(test::U8(door.Announcement()), "Swapped t and a, your letters s, a, r, e, t, m.");
    ASSERT_TRUE(door.Type(game.Text6(2), U"q"));
    EXPECT_EQ(test::U8(door.Announcement()), "");
    ASSERT_TRUE(door.SetChecked(game.Check1, true));
    EXPECT_EQ(test::U8(door.Announcement()), "Show Responses on.");
}

// With a screen reader running the ring also takes in what is shown to be read; without one
// it is what a click reaches.
TEST_F(Door, TheTabRingTakesInTheReadoutsWhileAScreenReaderRuns) {
    auto has = [&](const Control& c) {
        return std::find(door.TabOrder().begin(), door.TabOrder().end(), &c) !=
               door.TabOrder().end();
    };
    EXPECT_FALSE(has(game.YourScore));
    door.SetScreenReaderRunning(true);
    for (const Control* c : {&game.YourScore, &game.MyScore, &game.Text9, &game.Label5,
                             &game.MyLetters(1), &game.MyLetters(6)}) {
        EXPECT_TRUE(has(*c)) << c->DisplayName();
        EXPECT_TRUE(door.TakesTabNow(*c)) << c->DisplayName();
    }
    EXPECT_FALSE(has(game.Label1)) << "a caption is not a readout";
    door.SetScreenReaderRunning(false);
    EXPECT_FALSE(has(game.YourScore));
    EXPECT_FALSE(door.TakesTabNow(game.YourScore));
}

}  // namespace
}  // namespace worvane

namespace worvane {
namespace {

// An input that ends the program leaves no announcement; the door still says how the game
// ended, for the page's last screen.
TEST_F(Door, SaysHowTheGameEndedWhenTheProgramEnds) {
    game.HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
    Lay(game.Text6, "cobalt");
    Lay(game.Text7, "frisky");
    Lay(game.Text8, "mellow");
    game.YourScore.text = U"60";
    game.MyScore.text = U"100";
    fake.answers = {Answer::No};
    EXPECT_THROW(door.Press(game.Command7), test::ProgramEnded);
    EXPECT_EQ(test::U8(door.EndingWords()),
              "Game over, your score 120, computer's score 100, you won.");
}

TEST_F(Door, SaysTheGameWasGivenUpWhenTheProgramEnds) {
    game.HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
    game.MyScore.text = U"50";
    fake.answers = {Answer::Yes, Answer::No};
    EXPECT_THROW(door.Press(game.Command10), test::ProgramEnded);
    EXPECT_EQ(test::U8(door.EndingWords()),
              "You gave in, the computer won, your score 0, computer's score 50.");
    EXPECT_EQ(test::U8(door.Announcement()), "");
}

}  // namespace
}  // namespace worvane
