// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// test_main.cpp: the window's test program starts as the program does, then runs the tests.
#include <gtest/gtest.h>

#include "win32/board_start.h"

int main(int argc, char** argv) {
    worvane::PrepareCommonControls();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
