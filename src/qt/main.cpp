// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// main.cpp: starts Worvane: the game, its Qt platform and the board window.
#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <filesystem>

#include "qt/board_window.h"
#include "qt/qt_platform.h"
#include "qt/qt_text.h"
#include "state/worvane.h"
#include "wordlist/fixed_path.h"

namespace {

// The word list's fixed place, found from the folder that holds the program.
std::filesystem::path ProgramsLexicon() {
    const auto folder = worvane::FromQString(QCoreApplication::applicationDirPath());
    const std::string utf8 = worvane::ToUtf8(folder);
    return worvane::FixedLexiconPath(std::u8string(utf8.begin(), utf8.end()));
}

// The program's options: only --help and --version, which print and end the program.
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    CommandLine() {
        // The help says where to put the word list.
        const std::u8string lexicon = ProgramsLexicon().u8string();
        parser.setApplicationDescription(
            QStringLiteral("A word game against the computer.\nWord list: ") +
            QString::fromUtf8(reinterpret_cast<const char*>(lexicon.data()),
                              static_cast<qsizetype>(lexicon.size())));
        // -platform and Qt's other one-dash options are not letters run together.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
};

// Answers --help and --version before the window system is needed, so both work without a
// display. Qt's own options (such as -platform) are unknown here and left for the window's turn.
bool AnsweredWithoutAWindow(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    CommandLine line;
    line.parser.parse(QCoreApplication::arguments());
    if (line.parser.isSet(line.help)) {
        std::fputs(qPrintable(line.parser.helpText()), stdout);
        return true;
    }
    if (line.parser.isSet(line.version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Worvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORVANE_VERSION));
    if (AnsweredWithoutAWindow(argc, argv))
        return 0;

    QApplication app(argc, argv);
    // With Qt's options taken out, an option left that is not ours is an error.
    CommandLine().parser.process(app);
    // Lets a desktop match the window to the installed desktop file and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("worvane"));
    // One fixed style, so the board's colours hold on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    worvane::QtPlatform platform;
    worvane::Worvane game(platform, ProgramsLexicon());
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
