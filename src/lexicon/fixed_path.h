// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// fixed_path.h: where the program finds its word list.
#pragma once

#include <filesystem>

namespace worvane {

// The word list's fixed place. On Windows C:\Lexicon.txt when a file is there, as the game
// always read it, and otherwise Lexicon.txt beside the executable, so a zip plays as it is
// unpacked (only an administrator may put a file at the root of C:). Elsewhere, where there is
// no drive C, Lexicon.txt in the data folder beside the folder that holds the executable
// (../share/worvane, or ../share/games/worvane from Debian's /usr/games), fixed when the game is
// built, which is where both the build tree and an installation put it.
std::filesystem::path FixedLexiconPath(const std::filesystem::path& executableFolder);

// Windows' rule on any two places: first when a file is there (a folder there is no list),
// otherwise second.
std::filesystem::path FileThereOr(const std::filesystem::path& first,
                                  const std::filesystem::path& second);

}  // namespace worvane
