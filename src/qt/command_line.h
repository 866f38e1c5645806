// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// command_line.h: the program's options, --help and --version, and the word list it reads.
#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

namespace worvane {

// The word list's fixed place, found from the folder that holds the running program.
std::filesystem::path ProgramsLexicon();

// What the command line asks for.
struct CommandLine {
    // Set when the program should end at once with this status: after the help or the version,
    // or a refused command line, each already printed.
    std::optional<int> exitStatus;
    // The word list to play: the player's (--word-list) or the bundled one.
    std::filesystem::path lexicon;
    // Whether -platform names the window system, which then is Qt's to find.
    bool platformNamed = false;
};

// Reads the command line (the program first) before any window system is needed, so that the
// help, the version and every refused option or argument are answered without a display: it
// needs a QCoreApplication, not a QApplication. Qt's own window options are accepted and left for
// the application to take.
CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace worvane
