// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scoring.cpp: what a played word scores, for the player and the computer alike, and the bonus.
#include "turns/scoring.h"

#include "turns/turns.h"

namespace worvane {

long long ScorePlayedWord(Worvane& g, Control& score, const Text& word) {
    const long long total = LeadingNumber(score.text) + kWordScore + LeadingNumber(g.Text9.text);
    score.text = Decimal(total);
    g.List1.items.push_back(word);
    return total;
}

void ShowBonus(Worvane& g) {
    g.Text9.text = Signed(kBonusPerListedWord * static_cast<long long>(g.List1.items.size()));
}

}  // namespace worvane
