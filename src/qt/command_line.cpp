// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// command_line.cpp: the program's options, --help and --version, and the word list it reads.
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <cstdio>
#include <string>

#include "lexicon/fixed_path.h"
#include "qt/qt_text.h"

namespace worvane {

namespace {

// The options and the parser that reads them.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Options() {
        // The help says where the word list goes.
        const std::u8string lexicon = ProgramsLexicon().u8string();
        parser.setApplicationDescription(
            QStringLiteral("A word game against the computer.\nWord list: ") +
            QString::fromUtf8(reinterpret_cast<const char*>(lexicon.data()),
                              static_cast<qsizetype>(lexicon.size())));
        // -platform and Qt's other one-dash options are words, not letters run together.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
};

}  // namespace

std::filesystem::path ProgramsLexicon() {
    const std::string utf8 = ToUtf8(FromQString(QCoreApplication::applicationDirPath()));
    return FixedLexiconPath(std::u8string(utf8.begin(), utf8.end()));
}

bool AnsweredWithoutAWindow(int argc, char* argv[]) {
    // A plain core application needs no platform plugin.
    QCoreApplication app(argc, argv);
    Options options;
    // Qt's window options are unknown here; they are left for the application that takes them.
    options.parser.parse(QCoreApplication::arguments());
    if (options.parser.isSet(options.help)) {
        std::fputs(qPrintable(options.parser.helpText()), stdout);
        return true;
    }
    if (options.parser.isSet(options.version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return true;
    }
    return false;
}

void RefuseUnknownOptions(const QCoreApplication& app) {
    Options().parser.process(app);
}

}  // namespace worvane
