// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// words.cpp: the script's word rules: blanks, double quotes and their two escapes, numbers.
#include "script/words.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "script/script_error.h"

namespace worvane::script {

namespace {

// Cuts a script line into words and reads numbers from single words. SplitWords drops the quotes
// and resolves the escapes, so ParseNumber and ParseIndex cannot tell a quoted word from a bare
// one. Both accept a word only when all of it was read. Faults leave as ScriptError without a line
// number, and nothing is kept between calls.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Shown(const std::string& word) {
    return "\"" + word + "\"";
}

}  // namespace

bool IsSkipped(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    // A carriage return is not a blank, so a line holding just that is not skipped.
    return first == std::string_view::npos || line[first] == '#';
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && IsBlank(line[i])) ++i;
        if (i == n)
            return words;
        std::string word;
        // Quoted form: the word type "a \"b\"" comes out as two words, type and a "b".
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n && !closed) {
                const char c = line[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                } else if (c == '\\' && i + 1 < n) {
                    const char next = line[i + 1];
                    if (next != '"' && next != '\\') {
                        throw ScriptError(std::string("unknown escape \\") + next +
                                          " in a quoted word (only \\\" and \\\\)");
                    }
                    word.push_back(next);
                    i += 2;
                } else {
                    // A backslash that ends the line also lands here; no closing quote can follow
                    // it, so the word is then reported as unterminated.
                    word.push_back(c);
                    ++i;
                }
            }
            if (!closed)
                throw ScriptError("unterminated quote");
            // Rejects "a"b and "a""b" rather than joining the parts or splitting them silently.
            if (i < n && !IsBlank(line[i]))
                throw ScriptError("a closing quote must end its word");
        } else {
            while (i < n && !IsBlank(line[i])) {
                if (line[i] == '"')
                    throw ScriptError("a quote inside a word: quote the whole word");
                // Outside quotes a backslash is an ordinary character.
                word.push_back(line[i]);
                ++i;
            }
        }
        // Pushed even when empty, which is how "" becomes a word.
        words.push_back(std::move(word));
    }
}

namespace {

#if !defined(__cpp_lib_to_chars)
// Where the library has no floating-point from_chars: strtod, held to what from_chars reads (no
// blank, no plus sign, no hexadecimal), so a script means the same number everywhere.
bool ReadsAsDecimal(const std::string& word) {
    std::size_t i = word[0] == '-' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, while ".", "-", "inf"
    // and "nan" stop here.
    if (!digits)
        return false;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '+' || word[i] == '-'))
            ++i;
        if (i == word.size())
            return false;
        for (; i < word.size(); ++i) {
            if (word[i] < '0' || word[i] > '9')
                return false;
        }
    }
    return i == word.size();
}
#endif

bool ReadNumber(const std::string& word, double& value) {
#if defined(__cpp_lib_to_chars)
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
#else
    if (!ReadsAsDecimal(word))
        return false;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    value = std::strtod(word.c_str(), nullptr);
    return errno == 0;
#endif
}

}  // namespace

double ParseNumber(const std::string& word) {
    double value = 0;
    // from_chars also reads "inf" and "nan", hence the last test.
    if (word.empty() || !ReadNumber(word, value) || !std::isfinite(value))
        throw ScriptError("bad number " + Shown(word));
    return value;
}

int ParseIndex(const std::string& word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // A minus sign is read, so "-1" passes and the caller must check the range; "+1" and "12a"
    // fail.
    if (word.empty() || ec != std::errc() || ptr != end)
        throw ScriptError("bad index " + Shown(word));
    return value;
}

}  // namespace worvane::script
