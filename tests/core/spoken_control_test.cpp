// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// spoken_control_test.cpp: what a screen reader is told of each control, for every front end.
#include <gtest/gtest.h>

#include <utility>

#include "controls/control_names.h"
#include "door/board_table.h"
#include "door/game.h"
#include "door/spoken_control.h"
#include "fake_platform.h"
#include "game_fixture.h"
#include "game_view.h"
#include "letters/letters.h"
#include "state/worvane.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

using test::U8;

// Whatever a click reaches is pressed as a button, an option or a check box and has a name;
// nothing else is, and only the backdrop is mere decoration.
using SpokenControls = test::GameOnAWordList;

TEST_F(SpokenControls, EveryControlAClickReachesIsPressableAndNamed) {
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
TEST_F(SpokenControls, LetterBoxesSayTheirLetterTheHeldOneAndTheHiddenOnes) {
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
        {game.Text1(2), "Your letter 2, a", "Click any two boxes to swap their letters", false},
        {game.Text1(3), "Your letter 3, r, held",
         "In your hand, press a yellow box or a lilac box to put it there", true},
        {game.Word1(1), "Secret word 1, letter 1, p", "", false},
        {game.Word1(2), "Secret word 1, letter 2, hidden",
         "Hidden letter, press to buy it for 100 points", false},
        {game.Text2(1), "Layout letter 1, empty", "", false},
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

// While "+" is pressed the swap letter beside the row is the rotation's seventh place, which
// the disabled lilac box cannot be pressed to tell: the last yellow box says it.
TEST_F(SpokenControls, TheLastYellowBoxNamesTheSeventhLetterOfTheRotation) {
    test::Lay(game.Text1, "garden");
    test::Lay(game.SwapLetters, "xyzuvw");
    EXPECT_EQ(U8(Speak(game, game.Text1(6)).name), "Your letter 6, n");
    Command16_Click(game);
    EXPECT_EQ(U8(Speak(game, game.Text1(6)).name), "Your letter 6, n, next in the rotation x");
    EXPECT_EQ(U8(Speak(game, game.Text1(5)).name), "Your letter 5, e");
    // "Lay Out Word" ends the ring of seven.
    Command9_Click(game);
    EXPECT_EQ(U8(Speak(game, game.Text1(6)).name), "Your letter 6, empty");
}

// Names and messages read without the punctuation a synthesizer speaks as words.
TEST_F(SpokenControls, SpeakableTextLeavesOutSpokenPunctuation) {
    const std::pair<const char32_t*, const char*> cases[] = {
        {U"My Word:amused", "My Word amused"},
        {U"I have Swapped a Letter : c for the:-m", "I have Swapped a Letter, c for the m"},
        {U"The Words Were: cobalt : frisky : mellow", "The Words Were cobalt, frisky, mellow"},
        {U"It's a draw:  0 points each", "It's a draw 0 points each"},
        {U"The Words (Buy Letters)", "The Words, Buy Letters"},
        {U"Your Letters + Score", "Your Letters and Score"},
        {U"To Buy A Letter - Click On Square Above", "To Buy A Letter, Click On Square Above"},
        {U"2)", "2"},
        {U"Worvane - Level: 3   No. Of words with these letters:  300",
         "Worvane, Level 3 No. Of words with these letters 300"},
        {U"CORRECT!! Well Done", "CORRECT!! Well Done"},
    };
    for (const auto& [shown, spoken] : cases) EXPECT_EQ(U8(Speakable(shown)), spoken);
}

}  // namespace
}  // namespace worvane
