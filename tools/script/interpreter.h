// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// interpreter.h: running a script against the game and printing what the player would see.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

namespace worvane::script {

struct Options {
    // Stands in for the word list's fixed place, in the game's messages too.
    std::filesystem::path lexiconPath;
};

constexpr int kExitDone = 0;         // end of the script, or the game ended the program
constexpr int kExitGameFailure = 1;  // the game itself failed: a bug in the game
constexpr int kExitScriptError = 2;  // the script is at fault

// How deep deferred commands may nest: each one whose handler lets events run holds the next one
// and a few game handlers on the stack. Past this a script is at fault, long before the stack
// runs out, even under AddressSanitizer (about 3 KB a level) or on a 1 MB stack.
constexpr int kMaxDeferNesting = 200;

// Starts the game as the platform does (load, then resize), runs the commands of `in` one by one
// and prints the transcript to `out`. A fault is reported on `err` as "error: line N: ...".
// Returns the exit code.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err, const Options& options);

}  // namespace worvane::script
