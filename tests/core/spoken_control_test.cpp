// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// spoken_control_test.cpp: what a screen reader is told of each control, for every front end.
#include <gtest/gtest.h>

#include "door/board_table.h"
#include "door/game.h"
#include "door/spoken_control.h"
#include "fake_platform.h"
#include "game_view.h"
#include "letters/letters.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

using test::U8;

// Whatever a click reaches is pressed as a button, an option or a check box and has a name;
// nothing else is, and only the backdrop is mere decoration.
TEST(SpokenControls, EveryControlAClickReachesIsPressableAndNamed) {
    test::FakePlatform fake;
    test::WordListFolder folder;
    const Game door{fake, folder.LexiconPath()};
    const Worvane& game = door.State();
    for (const Control& c : game.board().Controls()) {
        SCOPED_TRACE(c.DisplayName());
        const SpokenControl spoken = Speak(game, c);
        const bool pressed = spoken.role == SpokenRole::Button ||
                             spoken.role == SpokenRole::RadioButton ||
                             spoken.role == SpokenRole::CheckBox;
        const bool clicked = HasClickHandler(c) || c.kind == ControlKind::CheckBox;
        EXPECT_EQ(pressed, clicked);
        if (pressed) {
            EXPECT_FALSE(spoken.name.empty());
        }
        EXPECT_EQ(spoken.role == SpokenRole::Decoration, c.name == "Command2");
    }
}

// A letter box's name carries its letter; the held box its letter in hand; a hidden secret
// letter its price.
TEST(SpokenControls, LetterBoxesSayTheirLetterTheHeldOneAndTheHiddenOnes) {
    test::FakePlatform fake;
    test::WordListFolder folder;
    Game door{fake, folder.LexiconPath()};
    Worvane& game = door.State();
    test::Lay(game.Text1, "garden");
    test::Lay(game.Word1, "p__n__");
    Text1_Click(game, 3);  // "r" goes into the hand

    struct Case {
        const Control& control;
        const char* name;
        const char* description;
        bool selected;
    };
    const Case cases[] = {
        {game.Text1(2), "Your letter 2: a", "Click any two boxes to swap ", false},
        {game.Text1(3), "Your letter 3: r, held",
         "In your hand: press a yellow box or a lilac box to put it there", true},
        {game.Word1(1), "Secret word 1, letter 1: p", "", false},
        {game.Word1(2), "Secret word 1, letter 2: hidden",
         "Hidden letter: press to buy it for 100 points", false},
        {game.Text2(1), "Lay-out letter 1: empty", "", false},
        {game.MyLetters(1), "Computer's letter 1", "", false},
    };
    for (const Case& c : cases) {
        const SpokenControl spoken = Speak(game, c.control);
        EXPECT_EQ(U8(spoken.name), c.name);
        EXPECT_EQ(U8(spoken.description), c.description) << c.name;
        EXPECT_EQ(spoken.selected, c.selected) << c.name;
        EXPECT_EQ(spoken.value, c.control.text) << c.name;
    }
}

}  // namespace
}  // namespace worvane
