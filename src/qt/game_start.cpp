// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game_start.cpp: setting up the application and opening the board at its level choice.
#include "qt/game_start.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

namespace worvane {

void PrepareApplication() {
    // Lets a desktop match the window to the installed desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("worvane"));
    // One fixed style, so the board's colours hold on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

StartedGame::StartedGame(const std::filesystem::path& lexicon)
    : game_(platform_, lexicon), window_(game_) {
    platform_.SetWindow(&window_);
    game_.Load();
    window_.Redraw();
    // The board opens in the middle of the screen it starts on.
    if (const QScreen* screen = window_.screen()) {
        const QRect outer(QPoint(0, 0), window_.HeldOuterSize());
        window_.move(screen->availableGeometry().center() - outer.center());
    }
    window_.show();
}

}  // namespace worvane
