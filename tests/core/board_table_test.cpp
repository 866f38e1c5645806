// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_table_test.cpp: the board's control tree, index ranges and which controls a click reaches.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "controls/board.h"
#include "door/board_table.h"
#include "door/tab_order.h"
#include "letters/letters.h"
#include "state/worvane.h"
#include "turns/turns.h"

namespace worvane {
namespace {

// Every control of the board and the frame it sits in ("" for the window itself).
const std::map<std::string, std::string> kContainerOf = {
    {"Frame9", ""},           {"Frame1", ""},          {"Command2", ""},
    {"Frame3", ""},           {"Frame7", ""},          {"Frame5", ""},
    {"Frame4", ""},           {"Frame2", ""},          {"Option1", "Frame1"},
    {"Command1", "Frame1"},   {"Frame6", "Frame4"},    {"Text1", "Frame4"},
    {"Command4", "Frame4"},   {"Command6", "Frame4"},  {"Command5", "Frame4"},
    {"Command16", "Frame4"},  {"Command15", "Frame4"}, {"Label5", "Frame4"},
    {"YourScore", "Frame4"},  {"Frame10", "Frame4"},   {"Text2", "Frame6"},
    {"Command9", "Frame6"},   {"Command3", "Frame10"}, {"Command13", "Frame10"},
    {"Command14", "Frame10"}, {"MyLetters", "Frame5"}, {"MyScore", "Frame5"},
    {"Command8", "Frame5"},   {"Word1", "Frame2"},     {"Word2", "Frame2"},
    {"Word3", "Frame2"},      {"Command7", "Frame2"},  {"Command10", "Frame2"},
    {"Label1", "Frame2"},     {"Label2", "Frame2"},    {"Frame8", "Frame2"},
    {"Label4", "Frame8"},     {"Text6", "Frame8"},     {"Text7", "Frame8"},
    {"Text8", "Frame8"},      {"List1", "Frame7"},     {"Text9", "Frame9"},
    {"Check1", "Frame9"},     {"SwapLetters", "?"},  // split over two frames, tested below
};

// A control placed directly on the window has a null container, which becomes "" to match the
// convention of kContainerOf.
std::string ContainerName(const Control& c) {
    return c.container == nullptr ? "" : c.container->name;
}

TEST(BoardTable, EveryControlSitsInItsFrame) {
    const Board board(BoardLayout());
    std::set<std::string> seen;
    std::set<std::string> displayNames;
    for (const Control& c : board.Controls()) {
        EXPECT_TRUE(displayNames.insert(c.DisplayName()).second) << "twice: " << c.DisplayName();
        const auto it = kContainerOf.find(c.name);
        ASSERT_NE(it, kContainerOf.end()) << "unexpected control " << c.DisplayName();
        if (c.container != nullptr) {
            EXPECT_EQ(c.container->kind, ControlKind::Frame) << c.DisplayName();
            EXPECT_EQ(board.Find(c.container->name), c.container) << c.DisplayName();
            // The window creates the controls in table order, each inside one made before it.
            EXPECT_TRUE(seen.count(c.container->name)) << c.DisplayName() << " before its frame";
            // A frame clips what it holds: a control past its edge could not be seen or clicked.
            EXPECT_TRUE(c.left >= 0 && c.top >= 0 && c.left + c.width <= c.container->width &&
                        c.top + c.height <= c.container->height)
                << c.DisplayName() << " outside " << c.container->name;
        }
        seen.insert(c.name);
        if (c.name != "SwapLetters") {
            EXPECT_EQ(ContainerName(c), it->second) << c.DisplayName();
        }
    }
    for (const auto& [name, container] : kContainerOf) EXPECT_TRUE(seen.count(name)) << name;
}

TEST(BoardTable, TheFirstSwapBoxSitsBesideTheYellowBoxesAndTheRestInTheSwapPanel) {
    Board board(BoardLayout());
    const ControlArray swap = board.Array("SwapLetters");
    ASSERT_EQ(swap.First(), 1);
    ASSERT_EQ(swap.Last(), 6);
    EXPECT_EQ(ContainerName(swap(1)), "Frame4");
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(ContainerName(swap(i)), "Frame3") << i;
}

// An array's expected bounds, both inclusive. Arrays start at 0 or at 1, so code that walks one
// cannot assume either.
struct IndexRange {
    const char* name;
    int first;
    int last;
};

TEST(BoardTable, ControlArraysHaveTheirIndexRanges) {
    Board board(BoardLayout());
    const IndexRange ranges[] = {
        {"Option1", 0, 6},   {"Label4", 0, 2},      {"Text1", 1, 6}, {"Text2", 1, 6},
        {"MyLetters", 1, 6}, {"SwapLetters", 1, 6}, {"Word1", 1, 6}, {"Word2", 1, 6},
        {"Word3", 1, 6},     {"Text6", 1, 6},       {"Text7", 1, 6}, {"Text8", 1, 6},
    };
    std::set<std::string> arrays;
    for (const IndexRange& r : ranges) {
        arrays.insert(r.name);
        const ControlArray array = board.Array(r.name);
        EXPECT_EQ(array.First(), r.first) << r.name;
        EXPECT_EQ(array.Last(), r.last) << r.name;
        EXPECT_THROW(array(r.first - 1), std::out_of_range) << r.name;
        EXPECT_THROW(array(r.last + 1), std::out_of_range) << r.name;
    }
    // Everything else is a single control.
    for (const Control& c : board.Controls()) {
        EXPECT_EQ(c.InArray(), arrays.count(c.name) == 1) << c.DisplayName();
    }
}

// The type command and the window both refuse a locked box; only the guesses are typed.
TEST(BoardTable, OnlyTheGuessRowsCanBeTypedInto) {
    const Board board(BoardLayout());
    for (const Control& c : board.Controls()) {
        if (c.kind != ControlKind::TextBox)
            continue;
        const bool guessRow = c.name == "Text6" || c.name == "Text7" || c.name == "Text8";
        EXPECT_EQ(c.look.locked, !guessRow) << c.DisplayName();
    }
}

TEST(BoardTable, AClickReachesOnlyAControlWhoseFramesAreAllShownAndEnabled) {
    Board board(BoardLayout());
    Control& button = board.Single("Command3");  // in Frame10, in Frame4
    EXPECT_TRUE(Board::Reachable(button));
    board.Single("Frame4").visible = false;
    EXPECT_FALSE(Board::Reachable(button));
    board.Single("Frame4").visible = true;
    board.Single("Frame10").enabled = false;
    EXPECT_FALSE(Board::Reachable(button));
    board.Single("Frame10").enabled = true;
    button.enabled = false;
    EXPECT_FALSE(Board::Reachable(button));
    EXPECT_FALSE(Board::Reachable(board.Single("Command8")));
}

// A click on a control runs its handler; the keyboard must reach every such control too, or a
// player without a mouse could not make that move. (Which handler each control runs is pinned by
// the scenario transcripts, which click every one the player can reach.)
TEST(BoardTable, EveryControlWithAHandlerIsReachedByTheKeyboard) {
    const Board board(BoardLayout());
    for (const Control& c : board.Controls()) {
        if (HasClickHandler(c)) {
            EXPECT_TRUE(TakesTab(c)) << c.DisplayName();
        }
    }
}

struct FaultyTable {
    const char* name;
    std::vector<BoardRow> rows;
};

// Googletest finds this by its name and signature, and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const FaultyTable& c, std::ostream* os) {
    *os << c.name;
}

class FaultyTables : public ::testing::TestWithParam<FaultyTable> {};

// The board from rows as the game makes it: their handlers checked, then their controls made.
void MakeBoard(const std::vector<BoardRow>& rows) {
    CheckHandlers(rows);
    std::vector<ControlSpec> layout;
    for (const BoardRow& row : rows) layout.push_back(row.control);
    const Board board(layout);
}

// A slip in a row is refused when the board is made, so any test that makes one finds it.
TEST_P(FaultyTables, AreRefused) {
    EXPECT_THROW(MakeBoard(GetParam().rows), std::logic_error);
}

const ClickHandler kPress{.plain = &Command9_Click};
const ClickHandler kLetter{.indexed = &Text1_Click};

INSTANTIATE_TEST_SUITE_P(
    BoardTable, FaultyTables,
    ::testing::Values(
        FaultyTable{"ArrayRowsWithTwoHandlers",
                    {{.control = {.name = "Box", .indices = {1, 2}}, .onClick = kLetter},
                     {.control = {.name = "Box", .indices = {3, 3}},
                      .onClick = {.indexed = &Text2_Click}}}},
        FaultyTable{"ArrayRowsWithTwoIdleTests",
                    {{.control = {.name = "Box", .indices = {1, 2}},
                      .onClick = kLetter,
                      .idleWhen = {.ofGame = &LetterIsHeld}},
                     {.control = {.name = "Box", .indices = {3, 3}}, .onClick = kLetter}}},
        FaultyTable{"ArrayRowsWithTwoSpokenNames",
                    {{.control = {.name = "Box", .indices = {1, 2}, .spoken = {U"Box "}}},
                     {.control = {.name = "Box", .indices = {3, 3}, .spoken = {U"Other box "}}}}},
        FaultyTable{"OneControlWithAnArraysHandler",
                    {{.control = {.name = "Button"}, .onClick = kLetter}}},
        FaultyTable{"AnArrayWithOneControlsHandler",
                    {{.control = {.name = "Box", .indices = {1, 2}}, .onClick = kPress}}},
        FaultyTable{"AnIdleTestWithoutAHandler",
                    {{.control = {.name = "Button"}, .idleWhen = {.ofGame = &GoIsEnding}}}},
        FaultyTable{"AContainerAfterWhatItHolds",
                    {{.control = {.name = "Button", .container = "Frame"}},
                     {.control = {.name = "Frame"}}}}),
    [](const ::testing::TestParamInfo<FaultyTable>& info) { return std::string(info.param.name); });

TEST(BoardTable, TheTablesOwnRowsAreAccepted) {
    EXPECT_NO_THROW(MakeBoard(BoardTable()));
}

}  // namespace
}  // namespace worvane
