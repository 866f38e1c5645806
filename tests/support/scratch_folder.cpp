// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scratch_folder.cpp: creating the tests' fresh folders and removing them again.
#include "scratch_folder.h"

#include <atomic>
#include <cerrno>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace worvane::test {

namespace {

constexpr std::string_view kPrefix = "worvane-test-";

#ifdef _WIN32
long ProcessId() {
    return _getpid();
}
bool ProcessHasEnded(long) {
    return false;  // leftovers are rare enough there to keep
}
#else
long ProcessId() {
    return static_cast<long>(::getpid());
}
// Signal 0 sends nothing; it only asks whether the process exists.
bool ProcessHasEnded(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
#endif

// A test that crashes leaves its folder behind; the next run removes the folders of processes
// that have ended, so crashed runs do not pile up in the temporary folder. Another user's
// folders cannot be removed and are left alone.
void RemoveFoldersOfEndedRuns(const std::filesystem::path& base) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kPrefix) || !entry.is_directory(ec))
            continue;
        const std::string rest = name.substr(kPrefix.size());
        const auto dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || rest.find_first_not_of("0123456789") != dash)
            continue;
        if (ProcessHasEnded(std::stol(rest.substr(0, dash))))
            std::filesystem::remove_all(entry.path(), ec);
    }
}

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    static const bool swept = (RemoveFoldersOfEndedRuns(base), true);
    (void)swept;
    // The process id keeps tests that run side by side apart; the counter and the random part
    // keep folders of one process apart and skip leftovers of an earlier run. A name that is
    // taken, by anyone, is never reused.
    std::error_code ec;
    for (int tries = 0; tries < 100; ++tries) {
        const auto name = std::string(kPrefix) + std::to_string(ProcessId()) + "-" +
                          std::to_string(counter++) + "-" + std::to_string(entropy());
        const auto folder = base / name;
        if (std::filesystem::create_directory(folder, ec))
            return folder;
    }
    throw std::runtime_error("cannot create a fresh folder under " + base.string() + ": " +
                             (ec ? ec.message() : "every name tried was taken"));
}

}  // namespace

ScratchFolder::ScratchFolder() : path_(FreshFolder()) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace worvane::test
