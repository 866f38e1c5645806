// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// turns_fixture.h: a game in the middle of play for the turn tests, and numbers that steer it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.h"
#include "turns/turns.h"

namespace worvane::test {

// A deal that reverses the pool: wollem to the computer, yksirf to the player, tlaboc to the
// panel. No row of the fixture looks like this, so a re-deal shows.
inline std::vector<double> ReversedDeal() {
    std::vector<int> ks;
    for (int k = 18; k >= 1; --k) ks.push_back(k);
    return DealTaking(ks);
}

// The number that makes floor(2u) come out as r.
inline double Coin(int r) {
    return r == 1 ? 0.75 : 0.25;
}

// The number that makes floor(6u) + 1 pick box k.
inline double Box(int k) {
    return DrawEntry(k, 6);
}

inline std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The three secret words dealt at level 1, on a list that also spells lowest, owlets and bowels.
// PlainDeal() deals them back the same way.
class MidGame : public CobaltFriskyMellow {
  protected:
    void SetUp() override {
        CobaltFriskyMellow::SetUp();
        folder.Write({"cobalt", "frisky", "mellow", "lowest", "owlets", "bowels"});
        game.Level = 1;
    }

    // The candidate list, from entry 0 on, indexed as the set-up leaves it.
    void SetCandidates(std::initializer_list<const char*> words) {
        game.CandidateCount = 0;
        for (const char* w : words) {
            game.Candidates[static_cast<std::size_t>(game.CandidateCount++)] = FromUtf8(w);
        }
        IndexCandidates(game);
    }

    void SetSwapBoxesEnabled(bool enabled) {
        for (int i = 1; i <= 6; ++i) game.SwapLetters(i).enabled = enabled;
    }

    bool AllSwapBoxesEnabled() const {
        for (int i = 1; i <= 6; ++i) {
            if (!game.SwapLetters(i).enabled)
                return false;
        }
        return true;
    }
};

}  // namespace worvane::test
