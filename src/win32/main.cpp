// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// main.cpp: starts Worvane on Windows: the game, its platform and the board window.
#include "win32/board_start.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    worvane::PrepareCommonControls();
    worvane::StartedBoard board(worvane::ProgramsLexicon(), instance, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
