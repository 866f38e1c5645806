// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// run_script.h: running a script through the driver in-process and keeping what it printed.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "script/interpreter.h"

namespace worvane::script::testing {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The lexicon path is relative to the scenarios folder, the tests' working directory.
inline RunResult RunText(const std::string& script, const std::filesystem::path& lexicon) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    RunResult result;
    result.exitCode = RunScript(in, out, err, Options{lexicon});
    result.out = out.str();
    result.err = err.str();
    return result;
}

}  // namespace worvane::script::testing
