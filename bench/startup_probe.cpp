// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// startup_probe.cpp: starts the game, or the smallest Qt program that draws the same level
// screen, and ends the moment its window is first drawn; bench/startup-ratio times the two.
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "qt/command_line.h"
#include "qt/game_start.h"

namespace {

// Ends the program once the window's first paint has reached the screen: the quit is queued
// behind the paint, and nothing is torn down, so only the start is timed.
class EndWhenDrawn : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !ending_) {
            ending_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool ending_ = false;
};

// The level choice as a plain Qt program draws it: the red backdrop, the frame with six options
// and "OK", in the board's places at 96 dots per inch, in a window of the board's outer size.
std::unique_ptr<QWidget> PlainLevelChoice() {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Worvane"));
    window->setFixedSize(664, 499);
    auto* backdrop = new QPushButton(window.get());
    backdrop->setGeometry(255, 117, 153, 265);
    backdrop->setStyleSheet(QStringLiteral("QPushButton { background-color: #c00000; }"));
    auto* frame = new QGroupBox(QStringLiteral("Choose Level"), window.get());
    frame->setGeometry(263, 129, 137, 241);
    QFont caption(QStringLiteral("Liberation Serif"), 12, QFont::Bold);
    frame->setFont(caption);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(192, 64, 0));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    for (int i = 1; i <= 6; ++i) {
        auto* option = new QRadioButton(QStringLiteral("Level %1").arg(i), frame);
        option->setGeometry(16, 24 + 24 * (i - 1), 57, 17);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), frame);
    ok->setGeometry(88, 80, 41, 33);
    ok->setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
    return window;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Worvane"));
    worvane::PrepareApplication();
    EndWhenDrawn ender;
    const bool plain = argc > 1 && std::string_view(argv[1]) == "plain";
    std::unique_ptr<QWidget> plainWindow;
    std::unique_ptr<worvane::StartedGame> game;
    if (plain) {
        plainWindow = PlainLevelChoice();
        plainWindow->installEventFilter(&ender);
    } else {
        game = std::make_unique<worvane::StartedGame>(worvane::ProgramsLexicon());
        game->Window().installEventFilter(&ender);
    }
    return QApplication::exec();
}
