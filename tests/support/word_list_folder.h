// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// word_list_folder.h: a throw-away folder holding a word list written by the test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "scratch_folder.h"

namespace worvane::test {

// A fresh folder of the test's own (see ScratchFolder), removed with everything in it when it
// goes out of scope.
class WordListFolder {
  public:
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    // Where the word list goes: Lexicon.txt in the folder. It need not exist.
    std::filesystem::path LexiconPath() const { return Folder() / "Lexicon.txt"; }

    // Writes the word list, one entry per line (LF), as UTF-8.
    void Write(const std::vector<std::string>& lines) const;
    // Writes the word list byte for byte.
    void WriteBytes(std::string_view bytes) const;

  private:
    ScratchFolder folder_;
};

}  // namespace worvane::test
