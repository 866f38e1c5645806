// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// input_test.cpp: typing into the text boxes and setting the check box, as the toolkit takes them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board_snapshot.h"
#include "door/board_table.h"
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
using test::U8;

// A board as a running game shows it; nothing here reads the word list.
class Input : public test::GameOnAWordList {
  protected:
    Input() {
        // Form_Load leaves the game at the level choice, where the guess rows cannot be reached,
        // so ShowBoard has to come after it. In the other order the tests that expect typing to be
        // taken would be refused.
        Form_Load(game);
        test::ShowBoard(game);
    }

    // Neither typing nor the check box has a handler: nothing is shown, drawn or let run.
    void ExpectNoHandlerRan() const {
        // A board snapshot sees only controls, so these counters cover what a handler could do
        // through the platform instead. They run from the start of the test, which means the
        // set-up and a case's arrange step must also show no message, draw no number and let no
        // events run.
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(fake.numbersDrawn, 0u);
        EXPECT_EQ(fake.doEventsCount, 0);
    }
};

TEST_F(Input, TypingReplacesTheGuessBoxTextExactlyAndNothingElse) {
    const BoardSnapshot before(game.board());
    // No length limit and no change of case: the box holds what was typed.
    EXPECT_TRUE(door.Type(game.Text7(3), U"PlAnEtS"));
    EXPECT_EQ(U8(game.Text7(3).text), "PlAnEtS");
    // The whole list is compared, so a change to a second control fails the test just as a missing
    // change to Text7(3) does.
    EXPECT_EQ(before.ChangedIn(game.board()), std::vector<std::string>{"Text7(3)"});

    // Typing replaces the text rather than adding to it, so an empty string clears the box. The
    // snapshot still dates from before the first typing, and an empty difference means the box is
    // back to its first state.
    EXPECT_TRUE(door.Type(game.Text7(3), U""));
    EXPECT_EQ(U8(game.Text7(3).text), "");
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    ExpectNoHandlerRan();
}

// The parameters are built before a test has a game, so a row cannot hold a reference to a
// control. It holds plain functions that find the control and prepare the board once the game
// exists, which is why the lambdas in the table capture nothing.
struct RefusedTyping {
    std::string name;
    Control& (*target)(Worvane&);
    void (*arrange)(Worvane&);
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the type. Without
// it a failure would print the raw bytes of the parameter.
void PrintTo(const RefusedTyping& c, std::ostream* os) {
    *os << c.name;
}

// The result becomes part of the test's name, so each name in the table must be unique and made of
// letters, digits or underscores.
std::string NameOf(const ::testing::TestParamInfo<RefusedTyping>& info) {
    return info.param.name;
}

// WithParamInterface adds only GetParam. The test base comes through Input, and TestWithParam here
// would bring in a second one.
class TypingRefused : public Input, public ::testing::WithParamInterface<RefusedTyping> {};

// A real toolkit drops keys for these; the box keeps its text and the game hears of nothing.
TEST_P(TypingRefused, LeavesTheBoardAsItWas) {
    // Arranging comes before the text and the snapshot are taken, so that the case's own changes
    // do not count as changes made by typing.
    GetParam().arrange(game);
    Control& target = GetParam().target(game);
    const std::string textBefore = U8(target.text);
    const BoardSnapshot before(game.board());

    EXPECT_FALSE(door.Type(target, U"x"));
    EXPECT_EQ(U8(target.text), textBefore);
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    ExpectNoHandlerRan();
}

// The rows cover separate reasons to refuse: a locked box, a box disabled itself, a frame around
// it hidden or disabled, the level choice, and a control that is no text box. The yellow box
// starts with "q", so an "x" that replaced it or was added to it would both show.
INSTANTIATE_TEST_SUITE_P(
    Input, TypingRefused,
    ::testing::Values(
        RefusedTyping{"LockedYellowBox", [](Worvane& g) -> Control& { return g.Text1(2); },
                      [](Worvane& g) { g.Text1(2).text = U"q"; }},
        RefusedTyping{"LockedSecretWordCell", [](Worvane& g) -> Control& { return g.Word1(4); },
                      [](Worvane&) {}},
        RefusedTyping{"LockedScore", [](Worvane& g) -> Control& { return g.YourScore; },
                      [](Worvane&) {}},
        RefusedTyping{"GuessBoxDisabled", [](Worvane& g) -> Control& { return g.Text6(1); },
                      [](Worvane& g) { g.Text6(1).enabled = false; }},
        RefusedTyping{"GuessRowsFrameHidden", [](Worvane& g) -> Control& { return g.Text8(6); },
                      [](Worvane& g) { g.Frame8.visible = false; }},
        RefusedTyping{"SecretWordsFrameDisabled", [](Worvane& g) -> Control& { return g.Text6(2); },
                      [](Worvane& g) { g.Frame2.enabled = false; }},
        RefusedTyping{"GuessRowAtTheLevelChoice", [](Worvane& g) -> Control& { return g.Text7(1); },
                      [](Worvane& g) { Form_Load(g); }},
        RefusedTyping{"Button", [](Worvane& g) -> Control& { return g.Command3; }, [](Worvane&) {}},
        RefusedTyping{"Label", [](Worvane& g) -> Control& { return g.Label5; }, [](Worvane&) {}}),
    NameOf);

// One flag serves as the expected answer twice: for the idle test, and for whether the press has
// no effect. A row fails if the two ever disagree.
struct ClickCase {
    std::string name;
    Control& (*target)(Worvane&);
    void (*arrange)(Worvane&);
    bool ignored;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

std::string ClickCaseName(const ::testing::TestParamInfo<ClickCase>& info) {
    return info.param.name;
}

class ClickIgnored : public Input, public ::testing::WithParamInterface<ClickCase> {};

// The row's idle test holds exactly where a click must do nothing: the front door turns the click
// away, and it changes nothing and says nothing; a click on the others does something.
TEST_P(ClickIgnored, WhereTheRowsIdleTestHolds) {
    GetParam().arrange(game);
    Control& target = GetParam().target(game);
    // The idle test is asked before the press because the press can change its answer. Laying out
    // a full row, for one, fills the lay-out row, and a second click on the same button would then
    // be idle.
    EXPECT_EQ(IgnoresClickNow(game, target), GetParam().ignored);

    const BoardSnapshot before(game.board());
    door.Press(target);
    // Either sign is enough, since a click may answer with a message and leave the board alone.
    // Messages are not cleared after arranging, so the arrange step of an ignored case must not
    // show one.
    const bool somethingHappened =
        !before.ChangedIn(game.board()).empty() || !fake.messages.empty();
    EXPECT_EQ(somethingHappened, !GetParam().ignored);
}

// Many rows come in pairs that press the same control or its neighbour in two states, one idle and
// one not. When an idle rule changes, look at both sides of its pair.
INSTANTIATE_TEST_SUITE_P(
    Input, ClickIgnored,
    ::testing::Values(
        ClickCase{"EmptyLayOutBox", [](Worvane& g) -> Control& { return g.Text2(3); },
                  [](Worvane&) {}, true},
        ClickCase{"LayOutBoxWithALetter", [](Worvane& g) -> Control& { return g.Text2(3); },
                  [](Worvane& g) {
                      test::Lay(g.Text1, "stream");
                      // Laying out moves "stream" up letter by letter, so lay-out box 3 holds r
                      // and a click on it has something to move.
                      Command9_Click(g);
                  },
                  false},
        ClickCase{"LayOutBoxWhoseLetterWentDown", [](Worvane& g) -> Control& { return g.Text2(3); },
                  [](Worvane& g) {
                      test::Lay(g.Text1, "stream");
                      Command9_Click(g);
                      // Only box 3 is emptied here while the other five letters still wait, so the
                      // idle test has to look at the clicked box and not at the whole row.
                      Text2_Click(g, 3);
                  },
                  true},
        ClickCase{"ShownSecretLetter", [](Worvane& g) -> Control& { return g.Word2(4); },
                  [](Worvane& g) { g.Word2(4).text = U"q"; }, true},
        // With no points to buy it, the hidden letter still answers with a message.
        ClickCase{"HiddenSecretLetter", [](Worvane& g) -> Control& { return g.Word3(2); },
                  [](Worvane&) {}, false},
        ClickCase{"YellowBox", [](Worvane& g) -> Control& { return g.Text1(2); },
                  [](Worvane& g) { test::Lay(g.Text1, "stream"); }, false},
        ClickCase{"RotateWhileALetterIsHeld", [](Worvane& g) -> Control& { return g.Command5; },
                  [](Worvane& g) {
                      test::Lay(g.Text1, "stream");
                      // The row is full, which alone would let it rotate. Holding the t from box 2
                      // is what makes the button idle.
                      Text1_Click(g, 2);
                  },
                  true},
        ClickCase{"RotateAFullRow", [](Worvane& g) -> Control& { return g.Command4; },
                  [](Worvane& g) { test::Lay(g.Text1, "stream"); }, false},
        ClickCase{"MixARowWithAGap", [](Worvane& g) -> Control& { return g.Command6; },
                  [](Worvane& g) { test::Lay(g.Text1, "strea_"); }, true},
        ClickCase{"LayOutARowWithAGap", [](Worvane& g) -> Control& { return g.Command9; },
                  [](Worvane& g) { test::Lay(g.Text1, "strea_"); }, true},
        ClickCase{"LayOutOverLettersStillWaiting",
                  [](Worvane& g) -> Control& { return g.Command9; },
                  [](Worvane& g) {
                      test::Lay(g.Text1, "stream");
                      // The yellow row is full, as in LayOutAFullRow. The single a left in lay-out
                      // box 1 is enough to block another lay-out.
                      test::Lay(g.Text2, "a_____");
                  },
                  true},
        ClickCase{"LayOutAFullRow", [](Worvane& g) -> Control& { return g.Command9; },
                  [](Worvane& g) { test::Lay(g.Text1, "stream"); }, false},
        ClickCase{"LilacBoxWithNoYellowLetterChosen",
                  [](Worvane& g) -> Control& { return g.SwapLetters(3); },
                  [](Worvane& g) {
                      test::Lay(g.Text1, "stream");
                      // Both rows are full, so the missing yellow choice is the only thing that
                      // keeps the lilac click idle.
                      test::Lay(g.SwapLetters, "planet");
                  },
                  true},
        ClickCase{"LilacBoxAfterAYellowOne",
                  [](Worvane& g) -> Control& { return g.SwapLetters(3); },
                  [](Worvane& g) {
                      test::Lay(g.Text1, "stream");
                      test::Lay(g.SwapLetters, "planet");
                      // This call is the only difference from the case before: with the t of
                      // yellow box 2 taken up, the click on lilac box 3, which holds a, has a
                      // partner.
                      Text1_Click(g, 2);
                  },
                  false},
        ClickCase{"RotateAUsedSwapPanel", [](Worvane& g) -> Control& { return g.Command15; },
                  [](Worvane& g) {
                      test::Lay(g.SwapLetters, "planet");
                      // The next case lays the same letters without this call and its click acts,
                      // so one use of Command16 is what leaves Command15 idle.
                      Command16_Click(g);
                  },
                  true},
        ClickCase{"RotateTheSwapPanel", [](Worvane& g) -> Control& { return g.Command15; },
                  [](Worvane& g) { test::Lay(g.SwapLetters, "planet"); }, false},
        ClickCase{"PassWhileTheGoIsEnding", [](Worvane& g) -> Control& { return g.Command13; },
                  [](Worvane& g) { g.Label5.visible = false; }, true},
        ClickCase{"SubmitWhileTheGoIsEnding", [](Worvane& g) -> Control& { return g.Command3; },
                  [](Worvane& g) {
                      test::Lay(g.Text1, "stream");
                      // A hidden Label5 is the state that all four cases of an ending go share.
                      // The row is filled first so that a gap in it cannot be the reason for the
                      // refusal.
                      g.Label5.visible = false;
                  },
                  true},
        ClickCase{"GiveInWhileTheGoIsEnding", [](Worvane& g) -> Control& { return g.Command10; },
                  [](Worvane& g) { g.Label5.visible = false; }, true},
        ClickCase{"GuessWhileTheGoIsEnding", [](Worvane& g) -> Control& { return g.Command7; },
                  [](Worvane& g) { g.Label5.visible = false; }, true},
        // In a go it asks for the guess rows to be filled.
        ClickCase{"GuessInAGo", [](Worvane& g) -> Control& { return g.Command7; }, [](Worvane&) {},
                  false}),
    ClickCaseName);

TEST_F(Input, SettingTheCheckBoxTakesTheNewStateAndSettingItAgainChangesNothing) {
    // The later comparisons need an unchecked start. From a checked box the first call would
    // change nothing and the expected difference would be missing.
    ASSERT_FALSE(game.Check1.checked);
    const BoardSnapshot unchecked(game.board());

    EXPECT_TRUE(door.SetChecked(game.Check1, true));
    EXPECT_TRUE(game.Check1.checked);
    EXPECT_EQ(unchecked.ChangedIn(game.board()), std::vector<std::string>{"Check1"});

    // Setting the state it already has is no click: it does not flip back.
    EXPECT_TRUE(door.SetChecked(game.Check1, true));
    EXPECT_TRUE(game.Check1.checked);

    // The return value says that the box could be set, not that its state changed, so repeating a
    // state still gives true.
    EXPECT_TRUE(door.SetChecked(game.Check1, false));
    EXPECT_FALSE(game.Check1.checked);
    EXPECT_TRUE(door.SetChecked(game.Check1, false));
    EXPECT_FALSE(game.Check1.checked);
    EXPECT_TRUE(unchecked.ChangedIn(game.board()).empty());
    ExpectNoHandlerRan();
}

TEST_F(Input, TheCheckBoxCannotBeSetWhereThePlayerCannotReachIt) {
    // The box starts checked so that a wrongly accepted false would show. On an unchecked box the
    // same call would leave no trace.
    game.Check1.checked = true;
    game.Frame9.visible = false;
    EXPECT_FALSE(door.SetChecked(game.Check1, false));
    EXPECT_TRUE(game.Check1.checked);

    // The frame is shown again before the box is disabled, so the second refusal rests on the
    // box's own flag alone.
    game.Frame9.visible = true;
    game.Check1.enabled = false;
    EXPECT_FALSE(door.SetChecked(game.Check1, false));
    EXPECT_TRUE(game.Check1.checked);
    ExpectNoHandlerRan();
}

TEST_F(Input, OnlyTheCheckBoxCanBeSet) {
    // Back at the level choice the option buttons can be pressed, so the refusal below comes from
    // the kind of control and not from its being out of reach.
    Form_Load(game);
    const BoardSnapshot before(game.board());
    // An option button is chosen by a click, which would run the level choice.
    EXPECT_FALSE(door.SetChecked(game.Option1(3), true));
    EXPECT_FALSE(game.Option1(3).checked);
    // A press on an option sets Level to its index, so a handler run by mistake would leave 3 here
    // instead of 0.
    EXPECT_EQ(game.Level, 0);
    EXPECT_FALSE(door.SetChecked(game.Text6(1), true));
    EXPECT_TRUE(before.ChangedIn(game.board()).empty());
    ExpectNoHandlerRan();
}

}  // namespace
}  // namespace worvane
