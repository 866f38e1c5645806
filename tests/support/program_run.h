// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// program_run.h: starting a built program as a user would, with no shell between.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace worvane::test {

struct ProgramRun {
    int status = -1;  // the exit status, or -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// Runs the program in the current folder with these arguments, each handed over exactly as it
// stands, and the input as its standard input; waits for it and keeps what it printed. No shell
// reads the arguments on any system, so they need no quoting.
ProgramRun RunProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments, const std::string& input);

// The Windows command line that the C run-time of the started program splits back into exactly
// these arguments, the program's name first.
std::string WindowsCommandLine(const std::vector<std::string>& arguments);

}  // namespace worvane::test
