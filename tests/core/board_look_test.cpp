// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_look_test.cpp: readable letters in every box and state, the faces, and screen-reader names.
#include <gtest/gtest.h>

#include "controls/board.h"
#include "controls/board_look.h"
#include "controls/control_names.h"
#include "door/board_table.h"
#include "game_view.h"

namespace worvane {
namespace {

using test::U8;

// Checks the functions that choose a control's colours and typeface and the name a screen reader
// gets. Contrast is pinned first against known ratios, because the colour tests after it use it to
// judge the letter and background pairs that TextBoxColours returns. Sample looks and font names
// pin single rules, while walks over a Board built from BoardLayout() apply the general rules to
// the real controls. Each test makes its own boards and looks, so none depends on another having
// run.
TEST(BoardLook, ContrastFollowsTheAccessibilityFormula) {
    EXPECT_NEAR(Contrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    // Swapping the colours gives the same ratio: the lighter one goes on top, (1 + 0.05) / (0 +
    // 0.05) = 21.
    EXPECT_NEAR(Contrast({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(Contrast({255, 0, 0}, {255, 0, 0}), 1.0, 1e-9);
    // Grey on yellow, the faint letter a disabled yellow box showed by default.
    EXPECT_NEAR(Contrast({160, 160, 160}, {255, 255, 0}), 2.44, 0.01);
}

// Every text box of the board, enabled and disabled.
TEST(BoardLook, EveryTextBoxKeepsItsLetterReadableAndLooksDisabledWhenDisabled) {
    const Board board(BoardLayout());
    int boxes = 0;
    for (const Control& c : board.Controls()) {
        if (c.kind != ControlKind::TextBox)
            continue;
        ++boxes;
        // Names the box in the failure messages below, which would otherwise show only colours and
        // ratios.
        SCOPED_TRACE(c.DisplayName());
        const BoxColours on = TextBoxColours(c.look, true);
        const BoxColours off = TextBoxColours(c.look, false);
        EXPECT_GE(Contrast(on.letter, on.background), kReadableContrast);
        EXPECT_GE(Contrast(off.letter, off.background), kReadableContrast);
        // Letter and background must both change, so a disabled box differs in more than one way.
        EXPECT_NE(off.background, on.background);
        EXPECT_NE(off.letter, on.letter);
        // A background set in the table must survive unchanged, so any correction falls on the
        // letter. Boxes without one have nothing to compare.
        if (c.look.background) {
            EXPECT_EQ(on.background, *c.look.background);
        }
    }
    // Without this count, a layout with no text boxes would pass, since the loop would check
    // nothing.
    EXPECT_GT(boxes, 60);
}

TEST(BoardLook, ReadableColoursOfTheTableAreKeptAndOnlyTooLightLettersDarken) {
    // Black on yellow reads as it is.
    Look yellowBox;
    yellowBox.background = Colour{255, 255, 0};
    const BoxColours yellow = TextBoxColours(yellowBox, true);
    // No foreground was set, so this also pins the default letter colour as black.
    EXPECT_EQ(yellow.letter, (Colour{0, 0, 0}));
    // Red on lilac does not: the letter darkens, staying red, just far enough.
    Look lilac;
    lilac.background = Colour{255, 192, 255};
    // Full red on this lilac gives only about 2.7 to 1.
    lilac.foreground = Colour{255, 0, 0};
    const BoxColours red = TextBoxColours(lilac, true);
    EXPECT_GT(red.letter.red, 128);
    EXPECT_EQ(red.letter.green, 0);
    EXPECT_EQ(red.letter.blue, 0);
    EXPECT_GE(Contrast(red.letter, red.background), kReadableContrast);
    // The upper bound stops the darkening from overshooting: black would pass the check above too,
    // at about 14 to 1.
    EXPECT_LT(Contrast(red.letter, red.background), kReadableContrast + 0.5);
    // A disabled box drops its own letter colour for the dim one.
    EXPECT_EQ(TextBoxColours(lilac, false).letter.green, TextBoxColours(lilac, false).letter.red);
}

TEST(BoardLook, FacesFallBackByFamilyAndWeight) {
    EXPECT_EQ(FamilyOf("Times New Roman"), FaceFamily::Serif);
    EXPECT_EQ(FamilyOf("Hobbit SF"), FaceFamily::Serif);
    EXPECT_EQ(FamilyOf("Baskerville Old Face"), FaceFamily::Serif);
    EXPECT_EQ(FamilyOf("Arial Black"), FaceFamily::Sans);
    // The name contains "Serif" yet the face is sans, so a bare search for that word would misfile
    // it. Likewise "SF" settles nothing: Hobbit SF and Napa SF fall in different families.
    EXPECT_EQ(FamilyOf("MS Sans Serif"), FaceFamily::Sans);
    EXPECT_EQ(FamilyOf("Napa SF"), FaceFamily::Sans);
    EXPECT_TRUE(IsHeavy("Arial Black"));
    EXPECT_FALSE(IsHeavy("Times New Roman"));
    EXPECT_EQ(DefaultFont().face, "MS Sans Serif");
    EXPECT_DOUBLE_EQ(DefaultFont().points, 8.25);
    EXPECT_FALSE(DefaultFont().bold);
}

struct NameCase {
    const char* control;
    // Control::kNoIndex for a control that is not part of an array.
    int index;
    const char* name;
};

class AccessibleNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AccessibleNames, SayWhatTheControlIs) {
    Board board(BoardLayout());
    const NameCase& c = GetParam();
    const Control* control = board.Find(c.control, c.index);
    // Stops the case here if the lookup fails, as the next line dereferences the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(U8(AccessibleName(*control)), c.name);
}

// The spoken number need not match the control's own name or index: Text6 is guess 1, Text8 is
// guess 3, and Label4 at index 1 reads "2". Command2 is expected to have an empty name.
INSTANTIATE_TEST_SUITE_P(
    Board, AccessibleNames,
    ::testing::Values(
        NameCase{"Text1", 3, "Your letter 3"}, NameCase{"SwapLetters", 1, "Swap letter 1"},
        NameCase{"SwapLetters", 6, "Swap letter 6"}, NameCase{"Text2", 2, "Layout letter 2"},
        NameCase{"Word2", 4, "Secret word 2, letter 4"},
        NameCase{"Word3", 1, "Secret word 3, letter 1"}, NameCase{"Text8", 6, "Guess 3, letter 6"},
        NameCase{"Text6", 1, "Guess 1, letter 1"}, NameCase{"MyLetters", 5, "Computer's letter 5"},
        NameCase{"Command3", Control::kNoIndex, "Submit Word"},
        NameCase{"Command4", Control::kNoIndex, "Rotate your letters left"},
        NameCase{"Option1", 4, "Level 4"}, NameCase{"List1", Control::kNoIndex, "Used Words"},
        NameCase{"YourScore", Control::kNoIndex, "Your score"},
        NameCase{"Label5", Control::kNoIndex, "Your go"},
        NameCase{"Frame2", Control::kNoIndex, "The Words, Buy Letters"},
        NameCase{"Frame4", Control::kNoIndex, "Your Letters and Score"},
        NameCase{"Label1", Control::kNoIndex, "To Buy A Letter, Click On Square Above"},
        NameCase{"Label4", 1, "2"}, NameCase{"Command2", Control::kNoIndex, ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
        std::string name = info.param.control;
        // Test names must be unique within the suite, and SwapLetters occurs twice, so the index
        // is added: SwapLetters_1 and SwapLetters_6.
        if (info.param.index != Control::kNoIndex)
            name.append("_").append(std::to_string(info.param.index));
        return name;
    });

// Every control the player works with has a name.
TEST(AccessibleNamesOfTheBoard, EveryButtonAndLetterBoxHasOne) {
    const Board board(BoardLayout());
    for (const Control& c : board.Controls()) {
        // Command2 is left out because its expected name is empty, as the cases above pin.
        if ((c.kind == ControlKind::Button && c.name != "Command2") ||
            c.kind == ControlKind::TextBox || c.kind == ControlKind::OptionButton) {
            EXPECT_FALSE(AccessibleName(c).empty()) << c.DisplayName();
        }
    }
}

}  // namespace
}  // namespace worvane
