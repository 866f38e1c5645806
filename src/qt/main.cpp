// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// main.cpp: starts Worvane: the game, its Qt platform and the board window.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <filesystem>

#include "qt/board_window.h"
#include "qt/qt_platform.h"
#include "qt/qt_text.h"
#include "state/worvane.h"
#include "wordlist/fixed_path.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Worvane"));
    // Lets a desktop match the window to the installed desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("worvane"));
    // One fixed style, so the board's colours hold on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const auto folder = worvane::FromQString(QCoreApplication::applicationDirPath());
    const std::string utf8 = worvane::ToUtf8(folder);
    const std::filesystem::path exeFolder(std::u8string(utf8.begin(), utf8.end()));

    worvane::QtPlatform platform;
    worvane::Worvane game(platform, worvane::FixedLexiconPath(exeFolder));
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
