// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// candidates_bench.cpp: the set-up's candidate list, filled by appending a pass's matches again,
// against reading the word list again for every pass.
#include <benchmark/benchmark.h>

#include "door/board_table.h"
#include "quiet_platform.h"
#include "state/worvane.h"
#include "wordlist/wordlist.h"

namespace worvane::bench {

namespace {

// Secret words whose letters spell few other words, so filling to 300 takes many passes.
void SetUpFewMatches(Worvane& game) {
    CountEntries(game);
    game.HiddenWords = {U"", U"zigzag", U"quartz", U"jujube"};
}

void BM_CandidatesGame(benchmark::State& state) {
    QuietPlatform platform;
    Worvane game(platform, WORVANE_BUNDLED_LEXICON, BoardLayout());
    SetUpFewMatches(game);
    for (auto _ : state) {
        FillCandidateList(game);
        benchmark::DoNotOptimize(game.CandidateCount);
    }
    state.counters["candidates"] = game.CandidateCount;
}
BENCHMARK(BM_CandidatesGame)->Name("fill candidate list/game")->Unit(benchmark::kMillisecond);

// The literal set-up: the word list counted and read from its start for every pass.
void BM_CandidatesLiteral(benchmark::State& state) {
    QuietPlatform platform;
    Worvane game(platform, WORVANE_BUNDLED_LEXICON, BoardLayout());
    SetUpFewMatches(game);
    for (auto _ : state) {
        game.CandidateCount = 0;
        do {
            CountEntries(game);
            BuildCandidateList(game);
        } while (game.CandidateCount < Worvane::kMinCandidates);
        benchmark::DoNotOptimize(game.CandidateCount);
    }
    state.counters["candidates"] = game.CandidateCount;
}
BENCHMARK(BM_CandidatesLiteral)->Name("fill candidate list/literal")->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace worvane::bench
