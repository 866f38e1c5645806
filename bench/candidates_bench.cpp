// candidates_bench.cpp: how much the set-up saves by appending a pass's matches again instead of
// reading the word list again for every pass.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "port/random_source.h"
#include "state/worvane.h"

namespace {

using worvane::Answer;
using worvane::Buttons;
using worvane::Text;
using worvane::Worvane;

class QuietPlatform : public worvane::Platform {
  public:
    Answer MessageBox(const Text&, Buttons, const Text&) override { return Answer::Ok; }
    void DoEvents() override {}
    [[noreturn]] void EndProgram() override { throw std::runtime_error("ended"); }
    double Random() override { return random_.Next(); }
    void Reseed(double seed) override { random_.Reseed(seed); }
    double SecondsSinceMidnight() override { return 0; }

  private:
    worvane::RandomSource random_;
};

// Secret words whose letters spell few other words, so filling to 300 takes many passes.
void SetUpFewMatches(Worvane& game) {
    game.CountEntries();
    game.HiddenWords = {U"", U"zigzag", U"quartz", U"jujube"};
}

// What the set-up does: one pass, then the same matches appended until there are 300.
void BM_MatchesAppendedAgain(benchmark::State& state) {
    QuietPlatform platform;
    Worvane game(platform, WORVANE_BUNDLED_LEXICON);
    SetUpFewMatches(game);
    for (auto _ : state) {
        game.FillCandidateList();
        benchmark::DoNotOptimize(game.CandidateCount);
    }
    state.counters["candidates"] = game.CandidateCount;
}
BENCHMARK(BM_MatchesAppendedAgain)->Unit(benchmark::kMillisecond);

// For comparison: the word list read from its start for every pass.
void BM_FileReadForEveryPass(benchmark::State& state) {
    QuietPlatform platform;
    Worvane game(platform, WORVANE_BUNDLED_LEXICON);
    SetUpFewMatches(game);
    for (auto _ : state) {
        game.CandidateCount = 0;
        do {
            game.CountEntries();
            game.BuildCandidateList();
        } while (game.CandidateCount < Worvane::kMinCandidates);
        benchmark::DoNotOptimize(game.CandidateCount);
    }
    state.counters["candidates"] = game.CandidateCount;
}
BENCHMARK(BM_FileReadForEveryPass)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the ratio of the two ways.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double fast = times_["BM_MatchesAppendedAgain"];
        const double slow = times_["BM_FileReadForEveryPass"];
        if (fast > 0 && slow > 0) {
            std::printf("ratio: reading the file for every pass takes %.1fx the time\n",
                        slow / fast);
        }
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
