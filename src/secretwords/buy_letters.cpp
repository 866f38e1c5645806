// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// buy_letters.cpp: revealing a hidden letter of a secret word for 100 points.
#include "secretwords/secretwords.h"
#include "shared/shared.h"
#include "turns/scoring.h"

namespace worvane {

namespace {

void BuyLetter(Worvane& game, std::size_t word, int Index) {
    const long long score = LeadingNumber(game.YourScore.text);
    if (score < kLetterPrice) {
        game.MsgBox(U"You can't buy letters");
        return;
    }
    RevealSecretLetter(game, word, Index);
    game.YourScore.text = Decimal(score - kLetterPrice);
}

}  // namespace

bool SecretLetterIsShown(const Worvane&, const Control& cell) {
    return !cell.text.empty();
}

void Word1_Click(Worvane& game, int Index) {
    BuyLetter(game, 1, Index);
}

void Word2_Click(Worvane& game, int Index) {
    BuyLetter(game, 2, Index);
}

void Word3_Click(Worvane& game, int Index) {
    BuyLetter(game, 3, Index);
}

}  // namespace worvane
