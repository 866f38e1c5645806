// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// queued_clicks_test.cpp: clicks queued while a handler lets pending events run act only on a
// whole board.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board_snapshot.h"
#include "case_names.h"
#include "door/game.h"
#include "fake_platform.h"
#include "game_fixture.h"
#include "game_view.h"
#include "port/random_source.h"
#include "secretwords/secretwords.h"
#include "state/worvane.h"
#include "turns/turns.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

using test::BoardSnapshot;
using test::FakePlatform;
using test::Lay;
using test::MessageTexts;
using test::PrintTo;
using test::U8;
using test::WordListFolder;

// One game with its own platform. A test plays the same moves on two tables, queuing a click on
// one of them only, and compares the two.
struct Table : test::TestGame {
    explicit Table(const std::filesystem::path& lexicon) : TestGame(lexicon) {
        fake.numberSource = [this] { return numbers.Next(); };
        fake.answers.assign(8, Answer::Yes);
        // A level-3 game in progress on cobalt, frisky and mellow, dealt in pool order.
        game.HiddenWords = {U"", U"cobalt", U"frisky", U"mellow"};
        Lay(game.MyLetters, "cobalt");
        Lay(game.Text1, "frisky");
        Lay(game.SwapLetters, "mellow");
        test::ShowGameInProgress(game);
        game.YourScore.text = U"150";
    }

    // The click runs the next time the game lets pending events run, as a real event loop would
    // deliver it, through the front door. Its control is one the player can reach, so that what
    // turns it away, if anything, is the state of the game the handler left.
    void QueueClick(Control& (*target)(Worvane&)) {
        fake.onDoEvents = [this, target, ran = false]() mutable {
            if (ran)
                return;
            ran = true;
            Control& control = target(game);
            ASSERT_TRUE(Board::Reachable(control)) << control.DisplayName();
            door.Press(control);
        };
    }

    RandomSource numbers{7};
};

// What the player could tell apart: the board, the messages, the window and the hand.
std::vector<std::string> Differences(const Table& a, const Table& b) {
    std::vector<std::string> out = BoardSnapshot(b.game.board()).ChangedIn(a.game.board());
    if (MessageTexts(a.fake) != MessageTexts(b.fake))
        out.push_back("messages");
    if (a.game.Caption != b.game.Caption)
        out.push_back("caption");
    if (a.game.HiddenWords != b.game.HiddenWords)
        out.push_back("HiddenWords");
    if (a.game.HeldIndex != b.game.HeldIndex || a.game.HeldLetter != b.game.HeldLetter)
        out.push_back("held letter");
    if (a.fake.numbersDrawn != b.fake.numbersDrawn)
        out.push_back("numbers drawn");
    return out;
}

class QueuedClicks : public ::testing::Test {
  protected:
    QueuedClicks() { folder.Write({"quartz", "abcdef", "ghijkl", "mnopqr", "cobalt"}); }

    WordListFolder folder;
    Table plain{folder.LexiconPath()};
    Table queued{folder.LexiconPath()};
};

struct ClickCase {
    const char* name;
    Control& (*target)(Worvane&);
};

class QueuedInTheSetUp : public QueuedClicks, public ::testing::WithParamInterface<ClickCase> {};

// Giving in and playing again runs the set-up with the board still up. When it lets events run
// it has emptied the cells and the guess rows but not yet drawn the next words or dealt: no
// click may act then, or it buys a letter of the last game's word into the next game's cells.
TEST_P(QueuedInTheSetUp, DoesNothing) {
    // Exactly the numbers the set-up needs: abcdef, ghijkl and mnopqr, dealt in order.
    for (Table* t : {&plain, &queued}) {
        t->fake.numberSource = nullptr;
        t->fake.Script({test::DrawEntry(2, 5), test::DrawEntry(3, 5), test::DrawEntry(4, 5)});
        t->fake.Script(test::PlainDeal());
    }
    queued.QueueClick(GetParam().target);

    Command10_Click(plain.game);
    Command10_Click(queued.game);

    EXPECT_EQ(queued.fake.doEventsCount, 1);
    EXPECT_EQ(Differences(queued, plain), std::vector<std::string>{});
    EXPECT_EQ(U8(queued.game.YourScore.text), "150");
    EXPECT_EQ(test::Row(queued.game.Word1), "a__d__");
    EXPECT_EQ(queued.fake.NumbersLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, QueuedInTheSetUp,
    ::testing::Values(ClickCase{"BuyALetter", [](Worvane& g) -> Control& { return g.Word1(5); }},
                      ClickCase{"MixLetters", [](Worvane& g) -> Control& { return g.Command6; }},
                      ClickCase{"ShowResponses", [](Worvane& g) -> Control& { return g.Check1; }},
                      ClickCase{"SubmitWord", [](Worvane& g) -> Control& { return g.Command3; }},
                      ClickCase{"Pass", [](Worvane& g) -> Control& { return g.Command13; }},
                      ClickCase{"MakeAGuess", [](Worvane& g) -> Control& { return g.Command7; }},
                      ClickCase{"GiveIn", [](Worvane& g) -> Control& { return g.Command10; }}),
    test::CaseName());

struct QueuedCase {
    const char* name;
    Control& (*target)(Worvane&);
    bool acts;  // whether the queued click changes anything
};

class QueuedWhileTheGoEnds : public QueuedClicks,
                             public ::testing::WithParamInterface<QueuedCase> {};

// "Pass" lets events run with "YOUR GO" hidden and the computer's turn still to come. The player
// may still move letters and buy one; a click that would end the go or the game under it does
// nothing.
TEST_P(QueuedWhileTheGoEnds, ActsOnlyIfItLeavesTheGoToEnd) {
    // The right guess typed in, so "Make A Guess" would end the game.
    for (Table* t : {&plain, &queued}) {
        Lay(t->game.Text6, "cobalt");
        Lay(t->game.Text7, "frisky");
        Lay(t->game.Text8, "mellow");
    }
    queued.QueueClick(GetParam().target);

    Command13_Click(plain.game);
    Command13_Click(queued.game);

    EXPECT_EQ(queued.fake.doEventsCount, 1);
    EXPECT_EQ(Differences(queued, plain).empty(), !GetParam().acts);
    EXPECT_TRUE(queued.game.Label5.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, QueuedWhileTheGoEnds,
    ::testing::Values(
        QueuedCase{"MixLetters", [](Worvane& g) -> Control& { return g.Command6; }, true},
        QueuedCase{"BuyALetter", [](Worvane& g) -> Control& { return g.Word1(5); }, true},
        QueuedCase{"SubmitWord", [](Worvane& g) -> Control& { return g.Command3; }, false},
        QueuedCase{"Pass", [](Worvane& g) -> Control& { return g.Command13; }, false},
        QueuedCase{"Jumble", [](Worvane& g) -> Control& { return g.Command14; }, false},
        QueuedCase{"MakeAGuess", [](Worvane& g) -> Control& { return g.Command7; }, false},
        QueuedCase{"GiveIn", [](Worvane& g) -> Control& { return g.Command10; }, false}),
    test::CaseName());

}  // namespace
}  // namespace worvane
