// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// lexicon_file.h: reading the word-list file, and keeping its last read while it is unchanged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "wordlist/lexicon_entries.h"

namespace worvane {

// The word list could not be used: it is missing, cannot be read, does not fit in memory, or a
// use asked for an entry past its last one.
class LexiconError : public std::runtime_error {
  public:
    enum class Cause { Missing, Unreadable, OutOfMemory, PastTheEnd };
    LexiconError(Cause cause, std::string reason)
        : std::runtime_error(reason), cause_(cause), reason_(std::move(reason)) {}
    Cause cause() const { return cause_; }
    // The system's own words for what went wrong, for a file that cannot be read.
    const std::string& reason() const { return reason_; }

  private:
    Cause cause_;
    std::string reason_;
};

// What tells one state of a file from another without reading it: which file it is, its size
// and its times of change.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The file at path, read from its start into entries; what no use needs is not read. Returns
// the stamp of the file as opened when it had last changed long enough before the read that any
// later change shows in the stamp; a file changed within the timestamps' resolution of the read
// could change again unseen. Throws LexiconError.
std::optional<FileStamp> ReadLexicon(const std::filesystem::path& path, LexiconEntries& entries,
                                     EntryLimits limits = {});

// The word list at its fixed place. Every use sees the file as it is on disk at that moment; a
// look-up may answer from the last read while the file's stamp has not changed since.
class LexiconFile {
  public:
    explicit LexiconFile(std::filesystem::path path, EntryLimits limits = {});

    const std::filesystem::path& path() const { return path_; }

    // Reads the file from its start. Throws LexiconError; the last read is then forgotten.
    const LexiconEntries& ReadAfresh();
    // The entries of the last read; none before the first.
    const LexiconEntries& Last() const { return entries_; }

    // Whether word is an entry of the file as it is now. Throws LexiconError.
    bool Contains(std::u32string_view word);

    // How many times the file has been read.
    std::size_t Reads() const { return reads_; }

  private:
    std::filesystem::path path_;
    EntryLimits limits_;
    LexiconEntries entries_;
    // The stamp of the last read, when it can be trusted to show the next change.
    std::optional<FileStamp> trusted_;
    std::string chunk_;
    std::size_t reads_ = 0;
};

}  // namespace worvane
