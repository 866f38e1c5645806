// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// claim.cpp: the computer pays 1200 points to name the secret words when that still wins.
#include "shared/shared.h"
#include "turns/scoring.h"
#include "turns/turns.h"

namespace worvane {

void ClaimSecretWords(Worvane& g) {
    const long long mine = LeadingNumber(g.MyScore.text);
    const long long yours = LeadingNumber(g.YourScore.text);
    // Paying the price and doubling the rest mirrors the player's doubling for a right guess.
    const long long claimed = 2 * (mine - kClaimPrice);
    if (yours > claimed)
        return;

    g.MyScore.text = Decimal(claimed);
    g.MsgBox(Text(U"I now know all three words") +
             (claimed > yours ? U" I WIN!!" : U" But You Still WIN!!"));

    for (std::size_t k = 1; k <= Worvane::kSecretWords; ++k) {
        for (int position = 1; position <= Worvane::kRackSize; ++position)
            RevealSecretLetter(g, k, position);
    }
    // The board stays as it is, with the words revealed, until the next game.
    EndOfGame(g, /*clearBoard=*/false);
}

}  // namespace worvane
