// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// search_bench.cpp: the computer's turn, 36 trial exchanges each followed by a word search, timed
// with the game's search and with the literal one on word lists the benchmark makes up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "door/board_table.h"
#include "literal_search.h"
#include "quiet_platform.h"
#include "state/worvane.h"
#include "turns/turns.h"

namespace worvane::bench {

namespace {

struct TurnCase {
    const char* name;
    int candidates;
    int usedWords;
    // Trials whose rack has anagrams among the candidates, all of them played before, so the
    // search finds them and goes on; no trial finds a word.
    int trialsWithPlayedAnagrams;
    int playedAnagramsPerTrial;
};

constexpr TurnCase kCases[] = {
    {"computer's worst turn: 2000 candidates, 250 used words, no word", 2000, 250, 36, 6},
    {"computer's typical turn: 300 candidates, 10 used words, no word", 300, 10, 3, 3},
};

Text RandomWord(std::mt19937& rng) {
    std::uniform_int_distribution<int> letter(0, 25);
    Text w;
    for (int k = 0; k < 6; ++k) w.push_back(static_cast<char32_t>(U'a' + letter(rng)));
    return w;
}

// A game at level 1 whose candidate list and used record are made up from a fixed seed.
class TurnWorld {
  public:
    explicit TurnWorld(const TurnCase& c) {
        std::mt19937 rng(20240611);
        game_.Level = 1;
        game_.Check1.checked = false;
        game_.HiddenWords = {U"", RandomWord(rng), RandomWord(rng), RandomWord(rng)};
        const Text mine = RandomWord(rng);
        const Text swap = RandomWord(rng);
        for (std::size_t i = 0; i < 6; ++i) {
            mine_[i] = Text(1, mine[i]);
            swap_[i] = Text(1, swap[i]);
        }

        // The 36 racks the trials search with, each once.
        std::vector<Text> racks;
        std::set<AnagramKey> rackKeys;
        for (std::size_t i = 0; i < 6; ++i) {
            for (std::size_t j = 0; j < 6; ++j) {
                Text rack = mine;
                rack[i] = swap[j];
                if (rackKeys.insert(KeyOf(rack)).second)
                    racks.push_back(rack);
            }
        }

        std::vector<Text> candidates;
        std::vector<Text> used;
        const auto trials = std::min<std::size_t>(racks.size(), c.trialsWithPlayedAnagrams);
        for (std::size_t t = 0; t < trials; ++t) {
            Text anagram = racks[t];
            for (int a = 0; a < c.playedAnagramsPerTrial; ++a) {
                std::shuffle(anagram.begin(), anagram.end(), rng);
                candidates.push_back(anagram);
                used.push_back(anagram);
            }
        }
        while (candidates.size() < static_cast<std::size_t>(c.candidates)) {
            Text w = RandomWord(rng);
            if (!rackKeys.contains(KeyOf(w)))
                candidates.push_back(w);
        }
        while (used.size() < static_cast<std::size_t>(c.usedWords)) used.push_back(RandomWord(rng));
        std::shuffle(candidates.begin(), candidates.end(), rng);
        std::shuffle(used.begin(), used.end(), rng);

        game_.CandidateCount = static_cast<Integer>(candidates.size());
        std::copy(candidates.begin(), candidates.end(), game_.Candidates.begin());
        IndexCandidates(game_);
        for (const Text& w : used) RecordPlayedWord(game_, w);
        Restore();
    }

    Worvane& game() { return game_; }

    // The letters as the turn starts, and the random exchanges counted afresh, so that every
    // turn timed is the same turn.
    void Restore() {
        for (int i = 1; i <= 6; ++i) {
            game_.MyLetters(i).text = mine_[static_cast<std::size_t>(i - 1)];
            game_.SwapLetters(i).text = swap_[static_cast<std::size_t>(i - 1)];
        }
        game_.ComputerSwapCount = 0;
    }

    // The trial exchanges of the turn, with the literal search; true when one finds a word.
    bool LiteralTrials() {
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                const Text m = game_.MyLetters(i).text;
                const Text s = game_.SwapLetters(j).text;
                game_.MyLetters(i).text = s;
                game_.SwapLetters(j).text = m;
                const int found = literal::FindComputerWord(game_);
                benchmark::DoNotOptimize(found);
                if (found >= 0)
                    return true;
                game_.MyLetters(i).text = m;
                game_.SwapLetters(j).text = s;
            }
        }
        return false;
    }

  private:
    QuietPlatform platform_;
    Worvane game_{platform_, "no-word-list-needed", BoardLayout()};
    std::array<Text, 6> mine_;
    std::array<Text, 6> swap_;
};

void GameTurn(benchmark::State& state, const TurnCase& c) {
    TurnWorld world(c);
    Command8_Click(world.game());
    if (world.game().ComputerFoundWord == kTrue) {
        state.SkipWithError("the made-up turn finds a word");
        return;
    }
    for (auto _ : state) {
        world.Restore();
        Command8_Click(world.game());
        benchmark::DoNotOptimize(world.game().ComputerFoundWord);
    }
}

void LiteralTurn(benchmark::State& state, const TurnCase& c) {
    TurnWorld world(c);
    if (world.LiteralTrials()) {
        state.SkipWithError("the made-up turn finds a word");
        return;
    }
    for (auto _ : state) {
        world.Restore();
        benchmark::DoNotOptimize(world.LiteralTrials());
    }
}

// The game's side is the whole turn, its random exchange included; the literal side is only the
// 36 trials, which leaves the ratio a little on the low side.
const bool kRegistered = [] {
    for (const TurnCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string(c.name) + "/game").c_str(), GameTurn, c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string(c.name) + "/literal").c_str(), LiteralTurn, c)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

}  // namespace worvane::bench
