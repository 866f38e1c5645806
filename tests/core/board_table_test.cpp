// board_table_test.cpp: the board's control tree, index ranges, places and looks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "board/board.h"
#include "game_view.h"

namespace worvane {
namespace {

using test::U8;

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

std::string ContainerName(const Control& c) {
    return c.container == nullptr ? "" : c.container->name;
}

TEST(BoardTable, EveryControlSitsInItsFrame) {
    const Board board;
    std::set<std::string> seen;
    for (const Control& c : board.Controls()) {
        seen.insert(c.name);
        const auto it = kContainerOf.find(c.name);
        ASSERT_NE(it, kContainerOf.end()) << "unexpected control " << c.DisplayName();
        if (c.container != nullptr) {
            EXPECT_EQ(c.container->kind, ControlKind::Frame) << c.DisplayName();
            EXPECT_EQ(board.Find(c.container->name), c.container) << c.DisplayName();
        }
        if (c.name != "SwapLetters") {
            EXPECT_EQ(ContainerName(c), it->second) << c.DisplayName();
        }
    }
    for (const auto& [name, container] : kContainerOf) EXPECT_TRUE(seen.count(name)) << name;
}

TEST(BoardTable, TheFirstSwapBoxSitsBesideTheYellowBoxesAndTheRestInTheSwapPanel) {
    Board board;
    const ControlArray swap = board.Array("SwapLetters");
    ASSERT_EQ(swap.First(), 1);
    ASSERT_EQ(swap.Last(), 6);
    EXPECT_EQ(ContainerName(swap(1)), "Frame4");
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(ContainerName(swap(i)), "Frame3") << i;
}

struct IndexRange {
    const char* name;
    int first;
    int last;
};

TEST(BoardTable, ControlArraysHaveTheirIndexRanges) {
    Board board;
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

struct Place {
    const char* name;
    int index;
    double left, top, width, height;
};

TEST(BoardTable, ControlsSitWhereTheDesignPutsThem) {
    const Board board;
    const int none = Control::kNoIndex;
    const Place places[] = {
        {"Frame1", none, 7680, 3480, 2055, 3615}, {"Command2", none, 7560, 3360, 2295, 3975},
        {"Frame9", none, 7680, 0, 1935, 1695},    {"Frame2", none, 3960, 1920, 3615, 4935},
        {"Option1", 1, 240, 360, 855, 255},       {"Option1", 6, 240, 2160, 855, 255},
        {"Option1", 0, 240, 360, 855, 255},       {"Command1", none, 1320, 1200, 615, 495},
        {"Text1", 1, 120, 1200, 495, 525},        {"Text1", 3, 1080, 1200, 495, 525},
        {"Text1", 6, 2520, 1200, 495, 525},       {"SwapLetters", 1, 3000, 1200, 495, 525},
        {"SwapLetters", 2, 360, 1200, 495, 495},  {"SwapLetters", 6, 2760, 1200, 495, 495},
        {"Text2", 1, 600, 240, 375, 315},         {"Text2", 6, 2400, 240, 375, 315},
        {"MyLetters", 6, 2760, 360, 495, 570},    {"Word1", 1, 360, 360, 495, 570},
        {"Word2", 4, 1800, 960, 495, 570},        {"Word3", 6, 2760, 1560, 495, 570},
        {"Label4", 0, 120, 360, 375, 375},        {"Label4", 2, 120, 1320, 375, 375},
        {"Text6", 1, 480, 360, 375, 375},         {"Text7", 3, 1440, 840, 375, 375},
        {"Text8", 6, 2880, 1320, 375, 375},       {"Command8", none, 0, 1200, 1215, 255},
        {"Command3", none, 120, 240, 1695, 315},  {"Command14", none, 120, 600, 3255, 315},
        {"List1", none, 120, 360, 1695, 4350},    {"Check1", none, 120, 1080, 1695, 255},
    };
    for (const Place& p : places) {
        const Control* c = board.Find(p.name, p.index);
        ASSERT_NE(c, nullptr) << p.name << "(" << p.index << ")";
        EXPECT_EQ(c->left, p.left) << c->DisplayName();
        EXPECT_EQ(c->top, p.top) << c->DisplayName();
        EXPECT_EQ(c->width, p.width) << c->DisplayName();
        EXPECT_EQ(c->height, p.height) << c->DisplayName();
    }
}

TEST(BoardTable, TheFreeCellsOfEachWordAreTheStrongerOrange) {
    Board board;
    for (const char* word : {"Word1", "Word2", "Word3"}) {
        const ControlArray cells = board.Array(word);
        for (int i = 1; i <= 6; ++i) {
            const Colour expected =
                (i == 1 || i == 4) ? Colour{255, 128, 0} : Colour{255, 192, 128};
            ASSERT_TRUE(cells(i).look.background.has_value()) << cells(i).DisplayName();
            EXPECT_EQ(*cells(i).look.background, expected) << cells(i).DisplayName();
            EXPECT_TRUE(cells(i).look.locked) << cells(i).DisplayName();
        }
    }
}

TEST(BoardTable, LetterBoxesLookAsDesigned) {
    Board board;
    const ControlArray yellow = board.Array("Text1");
    const ControlArray swap = board.Array("SwapLetters");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(yellow(i).look.background, (Colour{255, 255, 0}));
        EXPECT_EQ(U8(yellow(i).look.tooltip), "Click any two boxes to swap ");
        EXPECT_TRUE(yellow(i).look.locked);
        EXPECT_TRUE(yellow(i).look.centred);
        ASSERT_TRUE(yellow(i).look.font.has_value());
        EXPECT_EQ(yellow(i).look.font->face, "Times New Roman");
        EXPECT_EQ(yellow(i).look.font->points, 18);
        EXPECT_TRUE(yellow(i).look.font->bold);
        EXPECT_EQ(swap(i).look.background, (Colour{255, 192, 255})) << i;
        EXPECT_EQ(U8(swap(i).look.tooltip), "Click a yellow box, then a lilac box to swap.") << i;
        EXPECT_EQ(board.Array("MyLetters")(i).look.background, (Colour{128, 255, 255}));
    }
    EXPECT_EQ(swap(1).look.foreground, (Colour{255, 0, 0}));
}

TEST(BoardTable, OnlyTheGuessRowsCanBeTypedInto) {
    const Board board;
    for (const Control& c : board.Controls()) {
        if (c.kind != ControlKind::TextBox)
            continue;
        const bool guessRow = c.name == "Text6" || c.name == "Text7" || c.name == "Text8";
        EXPECT_EQ(c.look.locked, !guessRow) << c.DisplayName();
        if (guessRow) {
            EXPECT_EQ(U8(c.look.tooltip), "Enter your guess in these boxes.") << c.DisplayName();
        }
    }
}

TEST(BoardTable, TheLevelChoiceLooksAsDesigned) {
    Board board;
    const Control& frame = board.Single("Frame1");
    EXPECT_EQ(U8(frame.text), "Choose Level");
    EXPECT_EQ(frame.look.background, (Colour{192, 64, 0}));
    EXPECT_EQ(frame.look.foreground, (Colour{255, 192, 128}));
    ASSERT_TRUE(frame.look.font.has_value());
    EXPECT_EQ(frame.look.font->face, "Times New Roman");
    EXPECT_EQ(frame.look.font->points, 12);
    EXPECT_TRUE(frame.look.font->bold);
    EXPECT_EQ(board.Single("Command2").look.background, (Colour{192, 0, 0}));
    EXPECT_TRUE(board.Single("Command2").text.empty());
    const ControlArray levels = board.Array("Option1");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(U8(levels(i).text), "Level " + std::to_string(i));
        EXPECT_TRUE(levels(i).visible && levels(i).enabled) << i;
        EXPECT_EQ(levels(i).look.foreground, (Colour{255, 255, 255}));
    }
    EXPECT_EQ(U8(levels(0).text), "Level 1");
    EXPECT_FALSE(levels(0).visible);
    EXPECT_FALSE(levels(0).enabled);
    EXPECT_EQ(U8(board.Single("Command1").text), "OK");
}

TEST(BoardTable, StartsWithTheDesignedTextsAndStates) {
    Board board;
    EXPECT_EQ(U8(board.Single("YourScore").text), "0");
    EXPECT_EQ(U8(board.Single("MyScore").text), "0");
    EXPECT_EQ(U8(board.Single("Text9").text), "0");
    EXPECT_EQ(U8(board.Single("Check1").text), "Show Responses");
    EXPECT_FALSE(board.Single("Check1").checked);
    EXPECT_EQ(U8(board.Single("Label5").text), "YOUR GO");
    EXPECT_EQ(U8(board.Single("Command8").text), "Computer Go");
    EXPECT_FALSE(board.Single("Command8").visible);
    EXPECT_FALSE(board.Single("Frame9").visible);
    EXPECT_EQ(U8(board.Single("Frame2").text), "The Words (Buy Letters)");
    EXPECT_EQ(U8(board.Single("Frame10").text), "These buttons end your go");
    EXPECT_TRUE(board.Single("List1").items.empty());
    const ControlArray labels = board.Array("Label4");
    EXPECT_EQ(U8(labels(0).text), "1)");
    EXPECT_EQ(U8(labels(2).text), "3)");
}

TEST(BoardTable, AClickReachesOnlyAControlWhoseFramesAreAllShownAndEnabled) {
    Board board;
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

}  // namespace
}  // namespace worvane
