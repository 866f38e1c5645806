// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// settled_file.h: dating a test's word list back, as a list the player has not just edited is.
#pragma once

#include <chrono>
#include <filesystem>

namespace worvane::test {

// Sets the file's time of change an hour and the given seconds back. The game trusts a file's
// stamp only when its last change is that far behind, so two calls with different seconds give
// two states of the file that the game can tell apart without reading it.
inline void SettleFile(const std::filesystem::path& path, int seconds = 0) {
    using namespace std::chrono_literals;
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - 1h - std::chrono::seconds(seconds));
}

}  // namespace worvane::test
