// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// main.cpp: starts Worvane: the game, its Qt platform and the board window.
#include <QApplication>

#include "qt/command_line.h"
#include "qt/game_start.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Worvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORVANE_VERSION));
    if (worvane::AnsweredWithoutAWindow(argc, argv))
        return 0;

    QApplication app(argc, argv);
    worvane::RefuseUnknownOptions(app);
    worvane::PrepareApplication();
    worvane::StartedGame game(worvane::ProgramsLexicon());
    return QApplication::exec();
}
