// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// memory_limit_test.cpp: the built worvane-script program under a cap on its memory: wherever an
// allocation fails, the player is told which file the game could not play with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "scratch_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Outcome { GameSetUp, OutOfMemoryMessage, DidNotStart, Failed };

// The set-up under a cap of limit bytes on the program's address space.
// The fullest list the game reads: 32767 entries of 72 letters.
void WriteFullestList(std::ofstream& list) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> letter(0, 25);
    for (int i = 0; i < 32767; ++i) {
        std::string entry;
        for (int k = 0; k < 72; ++k) entry += static_cast<char>('a' + letter(random));
        list << entry << '\n';
    }
}

class CappedRuns {
  public:
    explicit CappedRuns(void (*write)(std::ofstream&) = WriteFullestList) {
        std::ofstream list(lexicon_, std::ios::binary);
        write(list);
        std::ofstream(script_, std::ios::binary)
            << "click Option1 1\nclick Command1\nshow Worvane\n";
    }

    Outcome Run(rlim_t limit) const {
        const pid_t child = ::fork();
        if (child == 0) {
            const int in = ::open(script_.c_str(), O_RDONLY);
            const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            const rlimit cap{limit, limit};
            ::setrlimit(RLIMIT_AS, &cap);
            ::execl(WORVANE_SCRIPT_EXE, WORVANE_SCRIPT_EXE, "--lexicon", lexicon_.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string out = ReadFile(out_);
        const std::string err = ReadFile(err_);
        if (out.find("Worvane caption=\"Worvane - Level: 1") != std::string::npos)
            return Outcome::GameSetUp;
        if (out.find("msgbox title=\"Worvane\" text=\"There is not enough memory to play with the "
                     "file " +
                     lexicon_.string() + ".\"") != std::string::npos &&
            out.ends_with("ended\n"))
            return Outcome::OutOfMemoryMessage;
        // The driver fails before it reads the script's first line when it cannot even build
        // the board: no part of the game has run.
        if (!WIFEXITED(status) || WEXITSTATUS(status) == 127 || err.starts_with("error: line 0:"))
            return Outcome::DidNotStart;
        failure_ = "under " + std::to_string(limit) + " bytes: " + out + err;
        return Outcome::Failed;
    }

    const std::string& failure() const { return failure_; }

  private:
    worvane::test::ScratchFolder folder_;
    fs::path lexicon_ = folder_.Path() / "Lexicon.txt";
    fs::path script_ = folder_.Path() / "set-up.script";
    fs::path out_ = folder_.Path() / "out.txt";
    fs::path err_ = folder_.Path() / "err.txt";
    mutable std::string failure_;
};

// Just below the least memory a game is set up in, the list is read but something after it
// fails: reading, the candidates, their index. Every cap there ends with the message.
TEST(MemoryLimit, EveryAllocationThatFailsInTheSetUpEndsWithTheMessageNamingTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than any cap tested here";
#endif
    const CappedRuns runs;
    constexpr rlim_t kStep = 32 * 1024;
    rlim_t low = 1024 * 1024;
    rlim_t high = 512 * 1024 * 1024;
    ASSERT_EQ(runs.Run(high), Outcome::GameSetUp) << runs.failure();
    while (high - low > kStep) {
        const rlim_t middle = low + (high - low) / 2;
        (runs.Run(middle) == Outcome::GameSetUp ? high : low) = middle;
    }
    int messages = 0;
    for (rlim_t limit = high > 3 * 1024 * 1024 ? high - 3 * 1024 * 1024 : 0; limit < high;
         limit += kStep) {
        const Outcome outcome = runs.Run(limit);
        ASSERT_NE(outcome, Outcome::Failed) << runs.failure();
        messages += outcome == Outcome::OutOfMemoryMessage;
    }
    EXPECT_GT(messages, 0) << "no cap below " << high << " bytes reached the message";
}

// Lists whose size is no measure of what the game holds of them: each is played under a cap
// of 10 MB on the address space, which the program itself takes some 6 MB of.
struct CappedList {
    const char* name;
    void (*write)(std::ofstream&);
};

class ListUnderACap : public ::testing::TestWithParam<CappedList> {};

TEST_P(ListUnderACap, IsPlayedInTenMegabytes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the cap";
#endif
    const CappedRuns runs(GetParam().write);
    EXPECT_EQ(runs.Run(10 * 1024 * 1024), Outcome::GameSetUp) << runs.failure();
}

void WriteRepeated(std::ofstream& list, char c, std::size_t count) {
    const std::string block(64 * 1024, c);
    for (; count >= block.size(); count -= block.size()) list << block;
    list << block.substr(0, count);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListUnderACap,
    ::testing::Values(
        // Its entries' buffer, grown by doubling, once needed 4 MB and the 2 MB before it.
        CappedList{"TheFullestList", WriteFullestList},
        // A line is never held whole, however long.
        CappedList{"ThreeWordsThenA64MegabyteLine",
                   [](std::ofstream& list) {
                       list << "cobalt\nfrisky\nmellow\n";
                       WriteRepeated(list, 'q', std::size_t{64} << 20);
                   }},
        CappedList{"AMillionEmptyLinesThenThreeWords",
                   [](std::ofstream& list) {
                       WriteRepeated(list, '\n', 1'000'000);
                       list << "cobalt\nfrisky\nmellow\n";
                   }}),
    [](const ::testing::TestParamInfo<CappedList>& info) { return std::string(info.param.name); });

#endif

}  // namespace
