// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// main.cpp: starts Worvane: the game, its Qt platform and the board window.
#include <QApplication>

#include "qt/game_start.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    worvane::PrepareApplication();
    worvane::StartedGame game;
    return QApplication::exec();
}
