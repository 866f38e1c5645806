// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// command_line.h: the program's options, --help and --version, and the word list it reads.
#pragma once

#include <QCoreApplication>
#include <filesystem>

namespace worvane {

// The word list's fixed place, found from the folder that holds the running program.
std::filesystem::path ProgramsLexicon();

// Prints the help or the version when asked for, before any window system is needed, so both
// work without a display; true when it did and the program should end.
bool AnsweredWithoutAWindow(int argc, char* argv[]);

// Once the application has taken out Qt's own options (such as -platform): ends the program
// with a message for an option that is left and not the program's.
void RefuseUnknownOptions(const QCoreApplication& app);

}  // namespace worvane
