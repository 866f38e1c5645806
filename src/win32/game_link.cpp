// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// game_link.cpp: the window's calls into the game that are more than a word.
#include "win32/game_link.h"

#include <utility>

namespace worvane {

GameLink::GameLink(Platform& platform, std::filesystem::path lexiconPath)
    : game_(platform, std::move(lexiconPath)) {
    for (const Control& control : game_.board().Controls()) controls_.push_back(&control);
}

std::filesystem::path GameLink::LexiconFor(const std::filesystem::path& programFolder) {
    return Game::DefaultLexiconPath(programFolder);
}

}  // namespace worvane
