// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// bench_main.cpp: runs every registered benchmark, then prints how much faster the game's code
// is than the literal algorithm for each case.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kGame = "/game";
constexpr std::string_view kLiteral = "/literal";
constexpr const char* kInReads = "x one read";

// Prints the usual table, then one line per case that has both a game and a literal run, and
// one per case timed in reads of its file alone.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // Seconds, whatever unit each benchmark reports in.
            seconds_[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (const auto reads = run.counters.find(kInReads); reads != run.counters.end())
                inReads_[run.benchmark_name()] = reads->second;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, game] : seconds_) {
            if (!name.ends_with(kGame))
                continue;
            const std::string base = name.substr(0, name.size() - kGame.size());
            const auto literal = seconds_.find(base + std::string(kLiteral));
            const auto reads = inReads_.find(name);
            if (literal == seconds_.end() && reads != inReads_.end()) {
                // A case with no literal algorithm to compare with, measured in reads alone.
                std::printf("ratio %-48s game = %.2f x one read  (game %.3f us)\n", base.c_str(),
                            reads->second, game * 1e6);
                continue;
            }
            if (literal == seconds_.end() || game <= 0)
                continue;
            std::printf("ratio %-48s literal / game = %10.1f  (game %.3f us, literal %.3f us)",
                        base.c_str(), literal->second / game, game * 1e6, literal->second * 1e6);
            if (reads != inReads_.end())
                std::printf("  game = %.2f x one read", reads->second);
            std::printf("\n");
        }
    }

  private:
    std::map<std::string, double> seconds_;
    std::map<std::string, double> inReads_;  // the word-list cases' time in reads of the file
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
