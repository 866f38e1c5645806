// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// main.cpp: starts Worvane: the game, its Qt platform and the board window.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "qt/command_line.h"
#include "qt/game_start.h"
#include "qt/graphical_session.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Worvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORVANE_VERSION));
    worvane::CommandLine line;
    {
        // A plain core application needs no platform plugin, and leaves argv as it is.
        const QCoreApplication core(argc, argv);
        line = worvane::ReadCommandLine(QCoreApplication::arguments());
    }
    if (line.exitStatus)
        return *line.exitStatus;
    if (const std::string missing = worvane::MissingGraphicalSession(line.platformNamed);
        !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }

    const std::unique_ptr<QApplication> app = worvane::OpenApplication(argc, argv);
    worvane::PrepareApplication();
    worvane::StartedGame game(line.lexicon);
    return QApplication::exec();
}
