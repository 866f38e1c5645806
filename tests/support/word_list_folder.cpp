// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list_folder.cpp: writing the tests' word lists into their folders.
#include "word_list_folder.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace worvane::test {

void WordListFolder::Write(const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\n";
    WriteBytes(bytes);
}

void WordListFolder::WriteBytes(std::string_view bytes) const {
    std::ofstream out(LexiconPath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + LexiconPath().string());
}

}  // namespace worvane::test
