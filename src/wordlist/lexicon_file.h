// lexicon_file.h: reading the word list into its entries.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace worvane {

// The word list could not be opened or read, or a use read past its last entry.
class LexiconError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Splits a word list's text into entries: at line ends (LF, CRLF or a lone CR) and at commas.
// Blanks around an entry are trimmed and one pair of enclosing double quotes is removed; what is
// then empty is no entry. A leading byte-order mark is skipped. Only the first maxEntries
// entries are kept, so every use of the file sees the same ones.
std::vector<Text> SplitEntries(std::string_view utf8, std::size_t maxEntries);

// The entries of the file at path, in file order; throws LexiconError when it cannot be read.
std::vector<Text> ReadLexicon(const std::filesystem::path& path, std::size_t maxEntries);

}  // namespace worvane
