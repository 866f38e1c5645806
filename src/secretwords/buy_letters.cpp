// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// buy_letters.cpp: revealing a hidden letter of a secret word for 100 points.
#include "state/worvane.h"
#include "turns/scoring.h"

namespace worvane {

bool Worvane::SecretLetterIsShown(const Control& cell) const {
    return !cell.text.empty();
}

void Worvane::BuyLetter(std::size_t word, int Index) {
    if (SecretLetterIsShown(SecretWordCells(word)(Index)))
        return;
    const long long score = LeadingNumber(YourScore.text);
    if (score < kLetterPrice) {
        MsgBox(U"You can't buy letters");
        return;
    }
    RevealSecretLetter(word, Index);
    YourScore.text = Decimal(score - kLetterPrice);
}

void Worvane::Word1_Click(int Index) {
    BuyLetter(1, Index);
}
void Worvane::Word2_Click(int Index) {
    BuyLetter(2, Index);
}
void Worvane::Word3_Click(int Index) {
    BuyLetter(3, Index);
}

}  // namespace worvane
