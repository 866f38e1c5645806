// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// fixed_path.cpp: the word list's fixed place on each platform.
#include "lexicon/fixed_path.h"

namespace worvane {

std::filesystem::path FixedLexiconPath(
    [[maybe_unused]] const std::filesystem::path& executableFolder) {
#ifdef _WIN32
    return FileThereOr(std::filesystem::path(L"C:\\Lexicon.txt"), executableFolder / "Lexicon.txt");
#else
    return (executableFolder / WORVANE_DATA_FROM_PROGRAM / "Lexicon.txt").lexically_normal();
#endif
}

std::filesystem::path FileThereOr(const std::filesystem::path& first,
                                  const std::filesystem::path& second) {
    std::error_code error;
    return std::filesystem::is_regular_file(first, error) ? first : second;
}

}  // namespace worvane
