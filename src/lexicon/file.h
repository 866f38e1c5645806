// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// file.h: reading the word-list file from its start.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "lexicon/entries.h"

namespace worvane {

// The word list could not be used: it is missing, cannot be read, or a use asked for an entry
// past its last one.
class LexiconError : public std::runtime_error {
  public:
    enum class Cause { Missing, Unreadable, PastTheEnd };
    LexiconError(Cause cause, std::string reason)
        : std::runtime_error(reason), cause_(cause), reason_(std::move(reason)) {}
    Cause cause() const { return cause_; }
    // The system's own words for what went wrong, for a file that cannot be read.
    const std::string& reason() const { return reason_; }

  private:
    Cause cause_;
    std::string reason_;
};

// The word list at its fixed place, and its last read.
class LexiconFile {
  public:
    explicit LexiconFile(std::filesystem::path path, EntryLimits limits = {});

    const std::filesystem::path& path() const { return path_; }

    // Reads the file from its start, as it is on disk now; what no use needs is not read. Only a
    // regular file is a word list: anything else at its place is the missing list. Throws
    // LexiconError, and the last read is then forgotten; an allocation that fails leaves it
    // forgotten as well.
    const LexiconEntries& ReadAfresh();
    // The entries of the last read; none before the first.
    const LexiconEntries& Last() const { return entries_; }

    // Whether word is an entry of the file as it is now: the file is read afresh.
    bool Contains(std::u32string_view word) { return ReadAfresh().Contains(word); }

    // Lets go of the last read and the read buffer, so that their memory is free again.
    void Release();

  private:
    std::filesystem::path path_;
    EntryLimits limits_;
    LexiconEntries entries_;
    // The read buffer, kept for the next read, in blocks that start it on a cache line: the
    // system copies a file several times slower into a buffer that starts 16 bytes past a page,
    // which is where the C library puts a block as large as this one (measured on AMD EPYC:
    // 0.94 ms against 0.16 ms for 2.4 MB).
    struct alignas(64) ReadBlock {
        char bytes[64];
    };
    std::vector<ReadBlock> chunk_;
};

}  // namespace worvane
