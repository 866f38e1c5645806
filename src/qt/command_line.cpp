// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// command_line.cpp: the program's options, --help and --version, and the word list it reads.
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <string>
#include <system_error>

#include "door/game.h"
#include "qt/qt_text.h"

namespace worvane {

namespace {

// The options that Qt's window system takes from the command line (on X11, Wayland and Qt's
// other platforms), which the game accepts and leaves to it. Without them here, their values
// would read as stray arguments before the application has taken them out.
struct QtOption {
    const char* name;
    const char* value;  // nullptr for an option without a value
    const char* description;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", "Qt's platform plugin: xcb, wayland, offscreen, ..."},
    {"platformpluginpath", "path", "A folder of platform plugins."},
    {"platformtheme", "name", "Qt's platform theme."},
    {"plugin", "plugin", "Loads a Qt plugin for extra input devices."},
    {"display", "display", "The X11 display to open the window on."},
    {"qwindowgeometry", "geometry", "The window's place on the screen."},
    {"geometry", "geometry", "The window's place on the screen (X11)."},
    {"qwindowtitle", "title", "The window's title."},
    {"title", "title", "The window's title (X11)."},
    {"qwindowicon", "icon", "The window's icon."},
    {"icon", "icon", "The window's icon (X11)."},
    {"name", "name", "The name the window gives the window manager (X11)."},
    {"visual", "id", "The X11 visual to draw with."},
    {"session", "session", "The session to restore."},
    {"style", "style", "Qt's widget style (the board keeps its own)."},
    {"stylesheet", "file", "A Qt style sheet."},
    {"qmljsdebugger", "options", "Qt's QML debugger."},
    {"reverse", nullptr, "Lays out right to left."},
    {"widgetcount", nullptr, "Prints the number of widgets left at the end."},
    {"testability", nullptr, "Loads Qt's testability plugin."},
    {"nograb", nullptr, "Never grabs the mouse or keyboard (X11)."},
    {"dograb", nullptr, "Grabs the mouse and keyboard even under a debugger (X11)."},
};

QString FromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                             static_cast<qsizetype>(utf8.size()));
}

// The options and the parser that reads them. Qt's options show only in --help-all.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption wordList{
        QStringLiteral("word-list"),
        QStringLiteral("Plays with the word list in <file> instead of the bundled one."),
        QStringLiteral("file")};

    explicit Options(bool showQtOptions) {
        parser.setApplicationDescription(QStringLiteral("A word game against the computer.\n"
                                                        "Word list: ") +
                                         FromPath(ProgramsLexicon()) +
                                         QStringLiteral(", unless --word-list names another."));
        // -platform and Qt's other one-dash options are words, not letters run together.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(wordList);
        for (const QtOption& qt : kQtOptions) {
            QCommandLineOption option(
                QString::fromLatin1(qt.name), QString::fromLatin1(qt.description),
                qt.value != nullptr ? QString::fromLatin1(qt.value) : QString());
            if (!showQtOptions)
                option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// Ends the command line with a message on standard error and status 1, as the manual page says.
CommandLine Refused(const QString& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n",
                 qPrintable(QCoreApplication::applicationName().toLower()), qPrintable(message),
                 qPrintable(QCoreApplication::applicationName().toLower()));
    return CommandLine{1, {}, false};
}

std::filesystem::path PlayersLexicon(const QString& value) {
    const QByteArray bytes = QFile::encodeName(value);
    const std::filesystem::path given(std::string(bytes.constData(), bytes.size()));
    // Named from the root, so that the game's messages say where it looked.
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(given, error);
    return error ? given : whole;
}

}  // namespace

std::filesystem::path ProgramsLexicon() {
    const std::string utf8 = ToUtf8(FromQString(QCoreApplication::applicationDirPath()));
    return Game::DefaultLexiconPath(std::u8string(utf8.begin(), utf8.end()));
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    Options options(false);
    if (!options.parser.parse(arguments))
        return Refused(options.parser.errorText());
    if (options.parser.isSet(options.help)) {
        std::fputs(qPrintable(options.parser.helpText()), stdout);
        return CommandLine{0, {}, false};
    }
    if (options.parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(Options(true).parser.helpText()), stdout);
        return CommandLine{0, {}, false};
    }
    if (options.parser.isSet(options.version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return CommandLine{0, {}, false};
    }
    if (const QStringList extra = options.parser.positionalArguments(); !extra.isEmpty())
        return Refused(QStringLiteral("unexpected argument '%1' (a word list is given as "
                                      "--word-list FILE)")
                           .arg(extra.first()));
    CommandLine line;
    line.lexicon = options.parser.isSet(options.wordList)
                       ? PlayersLexicon(options.parser.value(options.wordList))
                       : ProgramsLexicon();
    line.platformNamed = options.parser.isSet(QStringLiteral("platform"));
    return line;
}

}  // namespace worvane
