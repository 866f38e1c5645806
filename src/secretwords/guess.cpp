// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// guess.cpp: guessing all three secret words.
#include "secretwords/secretwords.h"
#include "shared/shared.h"

namespace worvane {

void Command7_Click(Worvane& game) {
    // All three rows must be full before any is compared; the first empty box ends the attempt
    // with nothing changed.
    for (int i = 1; i <= Worvane::kRackSize; ++i) {
        for (std::size_t k = 1; k <= Worvane::kSecretWords; ++k) {
            if (GuessRow(game, k)(i).text.empty()) {
                game.MsgBox(U"Please fill all the letter Boxes Below!");
                return;
            }
        }
    }
    // Each row is checked against the word of the same number, so right words in the wrong rows
    // fail. The message doesn't tell which row was wrong.
    bool allRight = true;
    for (std::size_t k = 1; k <= Worvane::kSecretWords; ++k) {
        Text guessed;
        for (int i = 1; i <= Worvane::kRackSize; ++i) guessed += GuessRow(game, k)(i).text;
        if (guessed != game.HiddenWords[k])
            allRight = false;
    }
    if (!allRight) {
        game.MsgBox(U"Sorry, but one or more of your words is wrong");
        return;
    }

    game.MsgBox(U"CORRECT!! Well Done");
    // The doubled score decides the winner: 150 becomes 300 and beats 250. It is stored before
    // EndOfGame, which records both scores and then sets them to 0.
    const long long yours = 2 * LeadingNumber(game.YourScore.text);
    game.YourScore.text = Decimal(yours);
    const long long mine = LeadingNumber(game.MyScore.text);
    if (mine > yours) {
        game.MsgBox(U"I win with a Score Of:" + Signed(mine));
    } else if (mine < yours) {
        game.MsgBox(U"You win with a Score Of:" + Signed(yours));
    } else {
        game.MsgBox(U"It's a draw: " + Signed(yours) + U" points each");
    }
    EndOfGame(game, /*clearBoard=*/true);
}

}  // namespace worvane
