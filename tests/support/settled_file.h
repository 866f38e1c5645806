// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// settled_file.h: dating a test's word list back, as a list the player has not just edited is.
#pragma once

#include <chrono>
#include <filesystem>

namespace worvane::test {

// Sets the file's time of change an hour and the given seconds back, so that two states of a
// list written within a second of each other can still differ in their times, as lists edited
// by hand do.
inline void SettleFile(const std::filesystem::path& path, int seconds = 0) {
    using namespace std::chrono_literals;
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - 1h - std::chrono::seconds(seconds));
}

}  // namespace worvane::test
