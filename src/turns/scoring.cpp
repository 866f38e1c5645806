// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scoring.cpp: what a played word scores, for the player and the computer alike, and the bonus.
#include "turns/scoring.h"

#include "state/worvane.h"

namespace worvane {

long long Worvane::ScorePlayedWord(Control& score, const Text& word) {
    const long long total = LeadingNumber(score.text) + kWordScore + LeadingNumber(Text9.text);
    score.text = Decimal(total);
    List1.items.push_back(word);
    return total;
}

void Worvane::ShowBonus() {
    Text9.text = Signed(kBonusPerListedWord * static_cast<long long>(List1.items.size()));
}

}  // namespace worvane
