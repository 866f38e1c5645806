// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// title_probe.cpp: shows one of the game's message boxes, as the game shows it, for
// scripts/check-wayland to look at its title; it ends when its standard input closes.
// Usage: worvane-title-probe TITLE TEXT
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <cstdio>

#include "qt/qt_platform.h"
#include "qt/qt_text.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: worvane-title-probe TITLE TEXT\n");
        return 2;
    }
    // The game's one style, as the game sets it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The end of standard input ends the probe, box and all.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            std::_Exit(0);
    });
    worvane::QtPlatform platform;
    platform.MessageBox(worvane::FromQString(QString::fromLocal8Bit(argv[2])), worvane::Buttons::Ok,
                        worvane::FromQString(QString::fromLocal8Bit(argv[1])));
    return 0;
}
