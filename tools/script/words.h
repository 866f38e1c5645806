// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// words.h: splitting a script line into words and reading numbers from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace worvane::script {

// True for a line that holds no command: blank, or a comment starting with '#'.
bool IsSkipped(std::string_view line);

// Blanks separate words. A word in double quotes may hold blanks, and \" and \\ stand for " and
// \ in it; "" is the empty word. Throws ScriptError for an unterminated quote, an unknown escape
// or a quote that neither starts nor ends a word.
std::vector<std::string> SplitWords(std::string_view line);

// A finite decimal number, the whole word ("3952.5", "-20", "1e3"); throws ScriptError.
double ParseNumber(const std::string& word);

// A whole number, the whole word; throws ScriptError.
int ParseIndex(const std::string& word);

}  // namespace worvane::script
