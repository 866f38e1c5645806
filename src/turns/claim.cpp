// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// claim.cpp: the computer pays 1200 points to name the secret words when that still wins.
#include "shared/shared.h"
#include "state/worvane.h"
#include "turns/scoring.h"

namespace worvane {

void Worvane::ClaimSecretWords() {
    const long long mine = LeadingNumber(MyScore.text);
    const long long yours = LeadingNumber(YourScore.text);
    // Paying the price and doubling the rest mirrors the player's doubling for a right guess.
    const long long claimed = 2 * (mine - kClaimPrice);
    if (yours > claimed)
        return;

    MyScore.text = Decimal(claimed);
    MsgBox(Text(U"I now know all three words") +
           (claimed > yours ? U" I WIN!!" : U" But You Still WIN!!"));

    for (std::size_t k = 1; k <= kSecretWords; ++k) {
        for (int position = 1; position <= kRackSize; ++position)
            RevealSecretLetter(*this, k, position);
    }
    // The board stays as it is, with the words revealed, until the next game.
    EndOfGame(*this, /*clearBoard=*/false);
}

}  // namespace worvane
