// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// wordlist_bench.cpp: "Submit Word" and the set-up on a full word list, against the literal
// algorithms that open the file and read it from its start for every use.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/file.h"
#include "literal_word_list.h"
#include "state/worvane.h"

namespace worvane::bench {

namespace {

constexpr int kEntries = 32767;
// Secret words whose letters spell no other entry of the list: the set-up's worst case, one
// hundred passes.
const std::vector<std::string> kSecretWords = {"zigzag", "quartz", "jujube"};
constexpr std::string_view kAbsentWord = "xxxxxx";

bool Spells(const std::string& word, std::string pool) {
    for (char c : word) {
        const auto at = pool.find(c);
        if (at == std::string::npos)
            return false;
        pool[at] = '*';
    }
    return true;
}

// A folder of its own under the temporary folder, removed when the benchmark ends.
class ListFolder {
  public:
    ListFolder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "worvane-bench-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot create a folder for the word lists");
        folder_ = name;
        WriteFullList();
    }
    ~ListFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ListFolder(const ListFolder&) = delete;
    ListFolder& operator=(const ListFolder&) = delete;

    std::filesystem::path Path() const { return folder_ / "Lexicon.txt"; }
    const std::string& FirstWord() const { return first_; }
    const std::string& LastWord() const { return kSecretWords.back(); }

  private:
    // 32767 random six-letter words that the secret letters cannot spell, the three secret
    // words last, dated an hour back, as a list not just edited is.
    void WriteFullList() {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> letter(0, 25);
        const std::string pool = kSecretWords[0] + kSecretWords[1] + kSecretWords[2];
        std::string bytes;
        for (int i = 0; i < kEntries - 3; ++i) {
            std::string word;
            do {
                word.clear();
                for (int k = 0; k < 6; ++k) word += static_cast<char>('a' + letter(random));
            } while (Spells(word, pool) || word == kAbsentWord);
            if (i == 0)
                first_ = word;
            bytes += word + "\n";
        }
        for (const std::string& word : kSecretWords) bytes += word + "\n";
        std::ofstream(Path(), std::ios::binary) << bytes;
        using namespace std::chrono_literals;
        std::filesystem::last_write_time(Path(),
                                         std::filesystem::file_time_type::clock::now() - 1h);
    }

    std::filesystem::path folder_;
    std::string first_;
};

const ListFolder& Lists() {
    static const ListFolder lists;
    return lists;
}

// ---- One read of the file: what any use of it costs at the least ----

// The floor that simple code can reach: the file read into a buffer kept from the last call, and
// split into lines with one memchr call per line.
std::size_t ReadOnce(const std::filesystem::path& path) {
    static std::string bytes;
    static std::vector<std::string_view> lines;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    ::fstat(fd, &st);
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const auto n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    lines.clear();
    const char* p = bytes.data();
    const char* const end = p + got;
    while (p < end) {
        const auto* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (lineEnd == nullptr)
            lineEnd = end;
        lines.emplace_back(p, lineEnd - p);
        p = lineEnd + 1;
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

// Times each use, and one read of the file right after it outside the benchmark's own timing, so
// that both see the machine in the same state; the table shows the use as a multiple of one read
// and the read in microseconds beside the benchmark's own figures.
class InReads {
  public:
    explicit InReads(benchmark::State& state) : state_(state) {}
    ~InReads() {
        if (reads_ == 0)
            return;
        state_.counters["x one read"] = useSeconds_ / readSeconds_;
        state_.counters["one read us"] = readSeconds_ / static_cast<double>(reads_) * 1e6;
    }
    InReads(const InReads&) = delete;
    InReads& operator=(const InReads&) = delete;

    template <typename Use>
    void Time(Use use) {
        const auto start = std::chrono::steady_clock::now();
        use();
        const auto used = std::chrono::steady_clock::now();
        state_.PauseTiming();
        const auto readStart = std::chrono::steady_clock::now();
        ReadOnce(Lists().Path());
        const auto read = std::chrono::steady_clock::now();
        state_.ResumeTiming();
        useSeconds_ += std::chrono::duration<double>(used - start).count();
        readSeconds_ += std::chrono::duration<double>(read - readStart).count();
        ++reads_;
    }

  private:
    benchmark::State& state_;
    double useSeconds_ = 0;
    double readSeconds_ = 0;
    long reads_ = 0;
};

// ---- The game ----

// Answers every box and hands out the numbers queued, then zeros.
class BenchPlatform : public Platform {
  public:
    std::vector<double> numbers;
    std::size_t next = 0;
    Answer MessageBox(const Text&, Buttons buttons, const Text&) override {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    void DoEvents() override {}
    [[noreturn]] void EndProgram() override { throw std::runtime_error("the program ended"); }
    double Random() override { return next < numbers.size() ? numbers[next++] : 0.0; }
    void Reseed(double) override {}
    double SecondsSinceMidnight() override { return 0; }
};

// The numbers that draw the last three entries, the secret words.
std::vector<double> SecretDraws() {
    std::vector<double> draws;
    for (int r = kEntries - 2; r <= kEntries; ++r) draws.push_back((r - 0.5) / kEntries);
    return draws;
}

void LookUpGame(benchmark::State& state, const std::string& word) {
    LexiconFile file(Lists().Path());
    const Text wanted = FromUtf8(word);
    benchmark::DoNotOptimize(file.Contains(wanted));
    InReads reads(state);
    for (auto _ : state) reads.Time([&] { benchmark::DoNotOptimize(file.Contains(wanted)); });
}

void LookUpLiteral(benchmark::State& state, const std::string& word) {
    const Text wanted = FromUtf8(word);
    for (auto _ : state) benchmark::DoNotOptimize(literal::LookUp(Lists().Path(), wanted));
}

void BM_LookUpAtStartGame(benchmark::State& state) {
    LookUpGame(state, Lists().FirstWord());
}
void BM_LookUpAtStartLiteral(benchmark::State& state) {
    LookUpLiteral(state, Lists().FirstWord());
}
void BM_LookUpAtEndGame(benchmark::State& state) {
    LookUpGame(state, Lists().LastWord());
}
void BM_LookUpAtEndLiteral(benchmark::State& state) {
    LookUpLiteral(state, Lists().LastWord());
}
void BM_LookUpAbsentGame(benchmark::State& state) {
    LookUpGame(state, std::string(kAbsentWord));
}
void BM_LookUpAbsentLiteral(benchmark::State& state) {
    LookUpLiteral(state, std::string(kAbsentWord));
}

// Every click finds the file changed (a new time of change).
void BM_LookUpChangedGame(benchmark::State& state) {
    LexiconFile file(Lists().Path());
    const Text wanted = FromUtf8(kAbsentWord);
    const auto time = std::filesystem::last_write_time(Lists().Path());
    int change = 0;
    {
        InReads reads(state);
        for (auto _ : state) {
            state.PauseTiming();
            std::filesystem::last_write_time(Lists().Path(), time - std::chrono::seconds(++change));
            state.ResumeTiming();
            reads.Time([&] { benchmark::DoNotOptimize(file.Contains(wanted)); });
        }
    }
    std::filesystem::last_write_time(Lists().Path(), time);
}
void BM_LookUpChangedLiteral(benchmark::State& state) {
    LookUpLiteral(state, std::string(kAbsentWord));
}

// The first click after the set-up's read of the same, unchanged file.
void BM_LookUpAfterSetUpGame(benchmark::State& state) {
    LexiconFile file(Lists().Path());
    const Text wanted = FromUtf8(kAbsentWord);
    {
        InReads reads(state);
        for (auto _ : state) {
            state.PauseTiming();
            file.ReadAfresh();
            state.ResumeTiming();
            reads.Time([&] { benchmark::DoNotOptimize(file.Contains(wanted)); });
        }
    }
}
void BM_LookUpAfterSetUpLiteral(benchmark::State& state) {
    LookUpLiteral(state, std::string(kAbsentWord));
}

void BM_SetUpGame(benchmark::State& state) {
    BenchPlatform platform;
    Worvane game(platform, Lists().Path());
    game.Level = 1;
    const std::vector<double> draws = SecretDraws();
    {
        InReads reads(state);
        for (auto _ : state) {
            reads.Time([&] {
                platform.numbers = draws;
                platform.next = 0;
                game.Command1_Click();
            });
        }
    }
    const literal::SetUpResult expected = literal::SetUp(Lists().Path(), draws);
    if (game.CandidateCount != 300 || expected.CandidateCount != 300 ||
        game.HiddenWords != expected.HiddenWords ||
        !std::equal(game.Candidates.begin(), game.Candidates.end(), expected.Candidates.begin()))
        state.SkipWithError("the set-up did not end as the literal one");
}
void BM_SetUpLiteral(benchmark::State& state) {
    const std::vector<double> draws = SecretDraws();
    for (auto _ : state) {
        const literal::SetUpResult result = literal::SetUp(Lists().Path(), draws);
        benchmark::DoNotOptimize(result.CandidateCount);
    }
}

BENCHMARK(BM_LookUpAtStartGame)->Name("submit word, word at start/game");
BENCHMARK(BM_LookUpAtStartLiteral)->Name("submit word, word at start/literal");
BENCHMARK(BM_LookUpAtEndGame)->Name("submit word, word at end/game");
BENCHMARK(BM_LookUpAtEndLiteral)->Name("submit word, word at end/literal");
BENCHMARK(BM_LookUpAbsentGame)->Name("submit word, word absent/game");
BENCHMARK(BM_LookUpAbsentLiteral)->Name("submit word, word absent/literal");
BENCHMARK(BM_LookUpChangedGame)->Name("submit word, list changed/game");
BENCHMARK(BM_LookUpChangedLiteral)->Name("submit word, list changed/literal");
BENCHMARK(BM_LookUpAfterSetUpGame)->Name("submit word, first click after the set-up/game");
BENCHMARK(BM_LookUpAfterSetUpLiteral)->Name("submit word, first click after the set-up/literal");
BENCHMARK(BM_SetUpGame)
    ->Name("set-up, 32767 entries, 100 passes/game")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetUpLiteral)
    ->Name("set-up, 32767 entries, 100 passes/literal")
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace worvane::bench
