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
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "door/board_table.h"
#include "lexicon/file.h"
#include "literal_word_list.h"
#include "session/session.h"
#include "state/worvane.h"

namespace worvane::bench {

namespace {

constexpr int kEntries = 32767;
// Secret words whose letters spell no other entry of the list: the set-up's worst case for
// passes, one hundred of them.
const std::vector<std::string> kSecretWords = {"zigzag", "quartz", "jujube"};
// Secret words whose letters spell more entries than the candidate list has room for: the
// set-up's worst case for the candidates it files.
const std::vector<std::string> kFullSecretWords = {"binder", "clumps", "frosty"};
constexpr int kSpelledEntries = 2500;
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
        first_ = WriteList(Path(), kSecretWords, 0);
        WriteList(FullPath(), kFullSecretWords, kSpelledEntries);
    }
    ~ListFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ListFolder(const ListFolder&) = delete;
    ListFolder& operator=(const ListFolder&) = delete;

    // The list of few matches, which the "Submit Word" cases read too.
    std::filesystem::path Path() const { return folder_ / "Lexicon.txt"; }
    // The list whose matches fill the candidate list.
    std::filesystem::path FullPath() const { return folder_ / "Full.txt"; }
    const std::string& FirstWord() const { return first_; }
    const std::string& LastWord() const { return kSecretWords.back(); }

  private:
    // 32767 six-letter words: first `spelled` random rearrangements of six of the secret
    // letters, then random words that the secret letters cannot spell, the three secret words
    // last; dated an hour back, as a list not just edited is. Returns the first word.
    static std::string WriteList(const std::filesystem::path& path,
                                 const std::vector<std::string>& secretWords, int spelled) {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> letter(0, 25);
        const std::string pool = secretWords[0] + secretWords[1] + secretWords[2];
        std::string bytes;
        std::string first;
        for (int i = 0; i < kEntries - 3; ++i) {
            std::string word;
            if (i < spelled) {
                word = pool;
                std::shuffle(word.begin(), word.end(), random);
                word.resize(6);
            } else {
                do {
                    word.clear();
                    for (int k = 0; k < 6; ++k) word += static_cast<char>('a' + letter(random));
                } while (Spells(word, pool) || word == kAbsentWord);
            }
            if (i == 0)
                first = word;
            bytes += word + "\n";
        }
        for (const std::string& word : secretWords) bytes += word + "\n";
        std::ofstream(path, std::ios::binary) << bytes;
        using namespace std::chrono_literals;
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - 1h);
        return first;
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

// The floor for a list too big or too odd to keep its lines: plain read() calls into a buffer of
// 256 KB kept from the last call (the size the game reads in, small enough to stay in the cache),
// and one memchr pass over each piece that counts the line ends. The buffer starts on a cache
// line, as the game's does: the system's copy into one that starts 16 bytes past a page, where
// the C library puts a block this large, runs several times slower on some processors.
std::size_t ReadAndCount(const std::filesystem::path& path) {
    struct alignas(64) Block {
        char bytes[64];
    };
    static std::vector<Block> blocks(256 * 1024 / sizeof(Block));
    const std::span<char> buffer(reinterpret_cast<char*>(blocks.data()),
                                 blocks.size() * sizeof(Block));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t lines = 0;
    for (;;) {
        const auto n = ::read(fd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        const char* p = buffer.data();
        const char* const end = p + n;
        while (const auto* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
            ++lines;
            p = lineEnd + 1;
        }
    }
    ::close(fd);
    benchmark::DoNotOptimize(lines);
    return lines;
}

// Times each use, and one read of the file right after it outside the benchmark's own timing, so
// that both see the machine in the same state; the table shows the use as a multiple of one read
// and the read in microseconds beside the benchmark's own figures.
class InReads {
  public:
    using Reader = std::size_t (*)(const std::filesystem::path&);
    explicit InReads(benchmark::State& state, std::filesystem::path path = Lists().Path(),
                     Reader read = ReadOnce)
        : state_(state), path_(std::move(path)), read_(read) {}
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
        read_(path_);
        const auto read = std::chrono::steady_clock::now();
        state_.ResumeTiming();
        useSeconds_ += std::chrono::duration<double>(used - start).count();
        readSeconds_ += std::chrono::duration<double>(read - readStart).count();
        ++reads_;
    }

  private:
    benchmark::State& state_;
    std::filesystem::path path_;
    Reader read_;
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

// The set-up on the list at path, its secret words drawn from its last three entries, which
// must end as the literal set-up does with `candidates` candidates.
void SetUpGame(benchmark::State& state, const std::filesystem::path& path, int candidates) {
    BenchPlatform platform;
    Worvane game(platform, path, BoardLayout());
    game.Level = 1;
    const std::vector<double> draws = SecretDraws();
    {
        InReads reads(state, path);
        for (auto _ : state) {
            reads.Time([&] {
                platform.numbers = draws;
                platform.next = 0;
                Command1_Click(game);
            });
        }
    }
    const literal::SetUpResult expected = literal::SetUp(path, draws);
    if (game.CandidateCount != candidates || expected.CandidateCount != candidates ||
        game.HiddenWords != expected.HiddenWords ||
        !std::equal(game.Candidates.begin(), game.Candidates.end(), expected.Candidates.begin()))
        state.SkipWithError("the set-up did not end as the literal one");
}
void SetUpLiteral(benchmark::State& state, const std::filesystem::path& path) {
    const std::vector<double> draws = SecretDraws();
    for (auto _ : state) {
        const literal::SetUpResult result = literal::SetUp(path, draws);
        benchmark::DoNotOptimize(result.CandidateCount);
    }
}

void BM_SetUpGame(benchmark::State& state) {
    SetUpGame(state, Lists().Path(), Worvane::kMinCandidates);
}
void BM_SetUpLiteral(benchmark::State& state) {
    SetUpLiteral(state, Lists().Path());
}
void BM_SetUpFullGame(benchmark::State& state) {
    SetUpGame(state, Lists().FullPath(), Worvane::kMaxCandidates);
}
void BM_SetUpFullLiteral(benchmark::State& state) {
    SetUpLiteral(state, Lists().FullPath());
}

// ---- Lists no one would write, which must still read at the machine's speed ----

// Each list is written the first time a case asks for it, into the folder of the full list.
struct OddList {
    const char* name;
    void (*write)(std::ofstream&);
    // The numbers that draw three entries with different first letters, and deal.
    std::vector<double> draws;
};

constexpr std::size_t kHugeLineBytes = std::size_t{512} << 20;
constexpr std::size_t kEmptyLines = 100'000'000;

void WriteRepeated(std::ofstream& out, char c, std::size_t count) {
    const std::string block(1 << 20, c);
    for (; count >= block.size(); count -= block.size()) out << block;
    out << block.substr(0, count);
}

// Three words, then a line of 512 MB that no line end closes.
void WriteHugeLine(std::ofstream& out) {
    out << "cobalt\nfrisky\nmellow\n";
    WriteRepeated(out, 'q', kHugeLineBytes);
}

// Three words, then a line of 512 MB of blanks, which an entry would lose as it is trimmed.
void WriteHugeBlankLine(std::ofstream& out) {
    out << "cobalt\nfrisky\nmellow\n";
    WriteRepeated(out, ' ', kHugeLineBytes);
}

// 10^8 empty lines, then three words.
void WriteEmptyLines(std::ofstream& out) {
    WriteRepeated(out, '\n', kEmptyLines);
    out << "cobalt\nfrisky\nmellow\n";
}

// The most the game keeps: 32767 entries of 72 letters, the first three with different first
// letters.
void WriteLongestEntries(std::ofstream& out) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> letter(0, 25);
    for (int i = 0; i < kEntries; ++i) {
        std::string entry(72, ' ');
        for (char& c : entry) c = static_cast<char>('a' + letter(random));
        if (i < 3)
            entry[0] = static_cast<char>('a' + i);
        out << entry << '\n';
    }
}

// Draws that can never succeed: the numbers given draw the first entry every time, and nearly
// every entry starts with the same letter, so the set-up draws until it gives up.
void WriteOneFirstLetter(std::ofstream& out) {
    for (int i = 0; i < 5000; ++i) out << "aaaaaa\n";
    out << "bbbbbb\ncccccc\n";
}

std::vector<double> FirstThreeOf(int entries) {
    return {0.5 / entries, 1.5 / entries, 2.5 / entries};
}

const std::vector<OddList> kOddLists = {
    {"a 512 MB line with no end", WriteHugeLine, FirstThreeOf(3)},
    {"a 512 MB line of blanks", WriteHugeBlankLine, FirstThreeOf(3)},
    {"10^8 empty lines", WriteEmptyLines, FirstThreeOf(3)},
    {"32767 entries of 72 bytes", WriteLongestEntries, FirstThreeOf(kEntries)},
    {"5002 entries, draws never succeed", WriteOneFirstLetter, {}},
};

const std::filesystem::path& OddListPath(std::size_t i) {
    static std::vector<std::filesystem::path> paths(kOddLists.size());
    if (paths[i].empty()) {
        paths[i] = Lists().Path().parent_path() / ("odd-" + std::to_string(i) + ".txt");
        std::ofstream out(paths[i], std::ios::binary);
        kOddLists[i].write(out);
    }
    return paths[i];
}

// A set-up on the list, to its end: a game, or the message that ends the program.
void BM_OddSetUp(benchmark::State& state, std::size_t list) {
    const std::filesystem::path& path = OddListPath(list);
    BenchPlatform platform;
    Worvane game(platform, path, BoardLayout());
    game.Level = 1;
    InReads reads(state, path, ReadAndCount);
    for (auto _ : state) {
        reads.Time([&] {
            platform.numbers = kOddLists[list].draws;
            platform.next = 0;
            try {
                Command1_Click(game);
            } catch (const std::runtime_error&) {
                // the program ended after its message
            }
        });
    }
    benchmark::DoNotOptimize(game.CandidateCount);
}

// "Submit Word" with a word the list does not hold: the whole list read and looked through.
void BM_OddSubmit(benchmark::State& state, std::size_t list) {
    const std::filesystem::path& path = OddListPath(list);
    LexiconFile file(path);
    const Text wanted = FromUtf8(kAbsentWord);
    InReads reads(state, path, ReadAndCount);
    for (auto _ : state) reads.Time([&] { benchmark::DoNotOptimize(file.Contains(wanted)); });
}

[[maybe_unused]] const bool kOddRegistered = [] {
    for (std::size_t i = 0; i < kOddLists.size(); ++i) {
        const std::string name = kOddLists[i].name;
        benchmark::RegisterBenchmark(("set-up, " + name + "/game").c_str(), BM_OddSetUp, i)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("submit word, " + name + "/game").c_str(), BM_OddSubmit, i)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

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
BENCHMARK(BM_SetUpFullGame)
    ->Name("set-up, 32767 entries, 2000 candidates/game")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetUpFullLiteral)
    ->Name("set-up, 32767 entries, 2000 candidates/literal")
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace worvane::bench
