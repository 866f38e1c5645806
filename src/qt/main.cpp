// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// main.cpp: starts Worvane: the game, its Qt platform and the board window.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

#include "qt/board_window.h"
#include "qt/command_line.h"
#include "qt/qt_platform.h"
#include "state/worvane.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Worvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORVANE_VERSION));
    if (worvane::AnsweredWithoutAWindow(argc, argv))
        return 0;

    QApplication app(argc, argv);
    worvane::RefuseUnknownOptions(app);
    // Lets a desktop match the window to the installed desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("worvane"));
    // One fixed style, so the board's colours hold on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    worvane::QtPlatform platform;
    worvane::Worvane game(platform, worvane::ProgramsLexicon());
    worvane::BoardWindow window(game);
    platform.SetWindow(&window);

    game.Form_Load();
    window.Redraw();
    window.AskForFrame();
    // The board opens in the middle of the screen it starts on.
    if (const QScreen* screen = window.screen()) {
        const QRect outer(QPoint(0, 0), window.HeldOuterSize());
        window.move(screen->availableGeometry().center() - outer.center());
    }
    window.show();
    return QApplication::exec();
}
