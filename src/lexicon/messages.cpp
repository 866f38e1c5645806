// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// messages.cpp: the texts of the word list's messages, naming the file.
#include "lexicon/messages.h"

namespace worvane {

namespace {

Text PathText(const std::filesystem::path& path) {
    const auto utf8 = path.u8string();
    return FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

// The folder of a path with its trailing separator ("C:\\"), as the word list's message names it.
Text FolderOf(const std::filesystem::path& path) {
    Text folder = PathText(path.parent_path());
    if (folder.empty())
        folder = U".";
    // The separator that ends the folder is the one the path itself uses between folder and
    // file, so "words/Lexicon.txt" gives "words/" everywhere.
    const Text whole = PathText(path);
    const auto last = whole.find_last_of(U"/\\");
    const char32_t separator =
        last != Text::npos ? whole[last]
                           : static_cast<char32_t>(std::filesystem::path::preferred_separator);
    if (folder.back() != U'/' && folder.back() != U'\\')
        folder.push_back(separator);
    return folder;
}

}  // namespace

Text MissingLexiconMessage(const std::filesystem::path& path) {
    return U"The file " + PathText(path.filename()) + U" must be in the " + FolderOf(path) +
           U" Directory (Folder)";
}

Text UnreadableLexiconMessage(const std::filesystem::path& path, const std::string& reason) {
    return U"The file " + PathText(path) + U" cannot be read: " + FromUtf8(reason) + U".";
}

Text OutOfMemoryMessage(const std::filesystem::path& path) {
    return U"There is not enough memory to play with the file " + PathText(path) + U".";
}

Text TooFewFirstLettersMessage(const std::filesystem::path& path) {
    return U"The file " + PathText(path) +
           U" needs more words that begin with different letters: the three secret words must "
           U"start with three different letters.";
}

Text LexiconErrorMessage(const std::filesystem::path& path, const LexiconError& error) {
    switch (error.cause()) {
        case LexiconError::Cause::Unreadable:
            return UnreadableLexiconMessage(path, error.reason());
        case LexiconError::Cause::Missing:
        case LexiconError::Cause::PastTheEnd:
            break;
    }
    return MissingLexiconMessage(path);
}

}  // namespace worvane
