// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scoring.h: what a word is worth, the bonus the Used Words list earns, and the prices of a
// claim and of a letter.
#pragma once

namespace worvane {

// Every accepted or played word scores this before the bonus.
constexpr long long kWordScore = 50;
// The bonus is this much for each word in the Used Words list.
constexpr long long kBonusPerListedWord = 10;
// The computer may claim the secret words once its score passes this, and pays it to claim.
constexpr long long kClaimPrice = 1200;
// The player pays this for each hidden letter of a secret word.
constexpr long long kLetterPrice = 100;

}  // namespace worvane
