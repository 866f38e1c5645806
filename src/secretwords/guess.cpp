// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// guess.cpp: guessing all three secret words.
#include "state/worvane.h"

namespace worvane {

void Worvane::Command7_Click() {
    // A right guess would end the game under the computer's turn still to come.
    if (GoIsEnding())
        return;
    for (int i = 1; i <= kRackSize; ++i) {
        for (std::size_t k = 1; k <= kSecretWords; ++k) {
            if (GuessRow(k)(i).text.empty()) {
                MsgBox(U"Please fill all the letter Boxes Below!");
                return;
            }
        }
    }
    bool allRight = true;
    for (std::size_t k = 1; k <= kSecretWords; ++k) {
        Text guessed;
        for (int i = 1; i <= kRackSize; ++i) guessed += GuessRow(k)(i).text;
        if (guessed != HiddenWords[k])
            allRight = false;
    }
    if (!allRight) {
        MsgBox(U"Sorry, but one or more of your words is wrong");
        return;
    }

    MsgBox(U"CORRECT!! Well Done");
    const long long yours = 2 * LeadingNumber(YourScore.text);
    YourScore.text = Decimal(yours);
    const long long mine = LeadingNumber(MyScore.text);
    if (mine > yours) {
        MsgBox(U"I win with a Score Of:" + Signed(mine));
    } else if (mine < yours) {
        MsgBox(U"You win with a Score Of:" + Signed(yours));
    } else {
        MsgBox(U"It's a draw: " + Signed(yours) + U" points each");
    }
    EndOfGame(/*clearBoard=*/true);
}

}  // namespace worvane
