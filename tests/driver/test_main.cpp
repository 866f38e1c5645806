// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// test_main.cpp: the driver's tests run inside the scenarios folder, so that scenarios name
// their word lists by relative paths and no transcript holds an absolute path.
#include <gtest/gtest.h>

#include <filesystem>

int main(int argc, char** argv) {
    std::filesystem::current_path(WORVANE_SCENARIOS_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
