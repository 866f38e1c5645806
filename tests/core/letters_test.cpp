// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// letters_test.cpp: a lay-out left unfinished by "Pass" and then mixed with holds and lilac
// exchanges keeps every one of the eighteen letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "letters/letters.h"
#include "turns_fixture.h"

namespace worvane {
namespace {

using test::Box;
using test::Coin;
using test::MidGame;
using test::Row;
using test::U8;

// The player's clicks, one a line: "Text1 3", "Text2 6", "SwapLetters 2", "Lay Out Word",
// "Pass", "<", ">".
using Clicks = std::vector<std::string>;

struct PassedLayOutCase {
    const char* name;
    Clicks clicks;
    // The board afterwards, "_" for an empty box.
    const char* yellow;
    const char* layOutRow;
    const char* panel;
    int layoutPos;
};

void PrintTo(const PassedLayOutCase& c, std::ostream* os) {
    *os << c.name;
}

// The player f r i s k y, the panel m e l l o w, the computer c o b a l t. At each "Pass" the
// computer finds no word and exchanges its last letter with the last lilac one.
class PassedLayOut : public MidGame, public ::testing::WithParamInterface<PassedLayOutCase> {
  protected:
    void Play(const std::string& click) {
        std::istringstream in(click);
        std::string name;
        int index = 0;
        in >> name >> index;
        // As the player clicks: a click that would do nothing does nothing.
        if (name == "Text1" || name == "Text2" || name == "SwapLetters") {
            door.Press(*game.board().Find(name, index));
        } else if (click == "Lay Out Word") {
            door.Press(game.Command9);
        } else if (click == "<") {
            door.Press(game.Command4);
        } else if (click == ">") {
            door.Press(game.Command5);
        } else if (click == "Pass") {
            fake.Script({Coin(0), Box(6), Box(6)});
            Command13_Click(game);
        } else {
            FAIL() << "no such click: " << click;
        }
    }

    std::string AllLetters() const {
        std::string letters = U8(game.HeldLetter);
        for (const ControlArray* row :
             {&game.Text1, &game.Text2, &game.SwapLetters, &game.MyLetters}) {
            letters += Row(*row);
        }
        std::erase(letters, '_');
        std::sort(letters.begin(), letters.end());
        return letters;
    }
};

TEST_P(PassedLayOut, KeepsEveryLetter) {
    const PassedLayOutCase& c = GetParam();
    std::string secret = "cobaltfriskymellow";
    std::sort(secret.begin(), secret.end());
    for (const std::string& click : c.clicks) {
        Play(click);
        ASSERT_EQ(AllLetters(), secret) << "after " << click;
    }
    EXPECT_EQ(Row(game.Text1), c.yellow);
    EXPECT_EQ(Row(game.Text2), c.layOutRow);
    EXPECT_EQ(Row(game.SwapLetters), c.panel);
    EXPECT_EQ(game.LayoutPos, c.layoutPos);
    EXPECT_EQ(U8(game.HeldLetter), "");
    EXPECT_EQ(game.HeldIndex, 0);
    EXPECT_EQ(fake.NumbersLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    FaultPaths, PassedLayOut,
    ::testing::Values(
        // A click on the empty box 1 keeps it for a lilac letter: the laid-out y goes to the
        // next free box, and the lilac e lands in box 1 rather than on the y.
        PassedLayOutCase{"EmptyBoxKeptForALilacLetter",
                         {"Lay Out Word", "Pass", "Text1 1", "Text2 6", "SwapLetters 2"},
                         "ey____",
                         "frisk_",
                         "m_llot",
                         2},
        // f, held from box 3 (the next to fill), keeps that box: the laid-out i takes box 1, and
        // the second click on box 4 moves r into box 3 and f into box 4.
        PassedLayOutCase{"HeldLetterKeepsItsBoxForTheSecondClick",
                         {"Lay Out Word", "Text2 1", "Text2 2", "Pass", ">", ">", "Text1 3",
                          "Text2 3", "Text1 4"},
                         "i_rf__",
                         "___sky",
                         "mellot",
                         4},
        // Four lilac letters brought into the empty boxes fill the row while i s k y still wait
        // in the lay-out row: "Lay Out Word" does nothing, and the waiting letters find no free
        // box.
        PassedLayOutCase{"LilacLettersFillTheRowWhileTheLayOutRowWaits",
                         {"Lay Out Word", "Text2 1", "Text2 2", "Pass", "Text1 3", "SwapLetters 1",
                          "Pass", "Text1 4", "SwapLetters 2", "Pass", "Text1 5", "SwapLetters 3",
                          "Pass", "Text1 6", "SwapLetters 4", "Lay Out Word", "Text2 3"},
                         "frmell",
                         "__isky",
                         "____ow",
                         3},
        // Once a letter is taken out of the full row, the waiting letters go on into it.
        PassedLayOutCase{"AWaitingLetterTakesABoxFreedThroughThePanel",
                         {"Lay Out Word", "Text2 1", "Text2 2", "Pass", "Text1 3", "SwapLetters 1",
                          "Pass", "Text1 2", "SwapLetters 1", "Text2 3"},
                         "fim___",
                         "___sky",
                         "rellow",
                         4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worvane
