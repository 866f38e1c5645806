// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// fixed_path.h: where the program finds its word list.
#pragma once

#include <filesystem>

namespace worvane {

// The word list's one fixed place: C:\Lexicon.txt on Windows; elsewhere, where there is no
// drive C, Lexicon.txt in the data folder beside the folder that holds the executable
// (../share/worvane, or ../share/games/worvane from Debian's /usr/games), fixed when the game is
// built, which is where both the build tree and an installation put it.
std::filesystem::path FixedLexiconPath(const std::filesystem::path& executableFolder);

}  // namespace worvane
