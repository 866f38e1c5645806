// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// buy_letters.cpp: revealing a hidden letter of a secret word for 100 points.
#include "state/worvane.h"
#include "turns/scoring.h"

namespace worvane {

void Worvane::BuyLetter(std::size_t word, const ControlArray& cells, const ControlArray& guessRow,
                        int Index) {
    Control& cell = cells(Index);
    if (!cell.text.empty())
        return;
    const long long score = LeadingNumber(YourScore.text);
    if (score < kLetterPrice) {
        MsgBox(U"You can't buy letters");
        return;
    }
    const Text letter = Letter(HiddenWords[word], Index);
    cell.text = letter;
    guessRow(Index).text = letter;
    YourScore.text = Decimal(score - kLetterPrice);
}

void Worvane::Word1_Click(int Index) {
    BuyLetter(1, Word1, Text6, Index);
}
void Worvane::Word2_Click(int Index) {
    BuyLetter(2, Word2, Text7, Index);
}
void Worvane::Word3_Click(int Index) {
    BuyLetter(3, Word3, Text8, Index);
}

}  // namespace worvane
