// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// messages.h: what the game tells the player when its word list cannot be used.
#pragma once

#include <filesystem>

#include "base/text.h"
#include "lexicon/file.h"

namespace worvane {

// "The file Lexicon.txt must be in the C:\ Directory (Folder)", with the list's own name and
// folder.
Text MissingLexiconMessage(const std::filesystem::path& path);

// The file is there but cannot be read, and the system's reason why.
Text UnreadableLexiconMessage(const std::filesystem::path& path, const std::string& reason);

// There is not enough memory for the word list, or for the game played with it.
Text OutOfMemoryMessage(const std::filesystem::path& path);

// The list cannot give three words with different first letters.
Text TooFewFirstLettersMessage(const std::filesystem::path& path);

// The message for a failed use of the word list.
Text LexiconErrorMessage(const std::filesystem::path& path, const LexiconError& error);

}  // namespace worvane
