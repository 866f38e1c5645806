// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// entries.h: the entry rule, and the entries of one read of the word list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "lexicon/encoding.h"

namespace worvane {

struct EntryLimits {
    // The game counts entries in 16 bits; the file is not read past the last one it can count.
    std::size_t maxEntries = 32767;
    // The board holds eighteen letters and no letter takes more than four bytes, so a longer
    // entry can never be dealt or spelt: it is no entry, and its bytes are not kept.
    std::size_t maxEntryBytes = 72;
};

// The entries in file order, their bytes in one buffer. The encoding is decided once the last entry
// is known, and letters are decoded only where a use needs them.
class LexiconEntries {
  public:
    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    Encoding encoding() const { return encoding_; }

    // Entry i (from 0) as its bytes stand in the file.
    std::string_view Bytes(std::size_t i) const {
        return std::string_view(bytes_.data() + spans_[i].offset, spans_[i].length);
    }
    Text Entry(std::size_t i) const;
    // Entry i decoded into out, reusing out's storage.
    void EntryInto(std::size_t i, Text& out) const;

    // Whether word is one of the entries, exactly and case-sensitively.
    bool Contains(std::u32string_view word) const;

  private:
    friend class EntryReader;

    // Offsets of 32 bits: the entries kept, and what lies between them, stay far below 4 GB.
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    // The entries' bytes, with what lies between entries that stand close together in the file.
    std::vector<char> bytes_;
    std::vector<Span> spans_;
    Encoding encoding_ = Encoding::Utf8;
};

// Splits the bytes of a word list into entries as they arrive. Entries end at line ends (LF,
// CRLF or a lone CR) and at commas. Blanks around an entry are trimmed and one pair of enclosing
// double quotes is removed; what is left is an entry when it is 1 to maxEntryBytes bytes long.
// A leading byte-order mark is skipped.
class EntryReader {
  public:
    // Empties into and fills it; its storage is reused.
    EntryReader(LexiconEntries& into, EntryLimits limits);
    // Makes room at once for what a file of fileBytes can give, so that the entries' buffer is
    // not moved, and held twice, as it grows.
    void Expect(std::uint64_t fileBytes);
    // Takes the next bytes of the file. False once the last entry the game counts is complete:
    // nothing after it is needed.
    bool Feed(std::string_view bytes);
    // The end of the file: completes the last entry and decides the encoding.
    void Finish();

  private:
    bool Split(std::string_view bytes);
    void Hold(std::string_view piece);
    void Keep(std::string_view entry);
    void CopyOut(std::string_view bytes, std::size_t first);

    LexiconEntries& out_;
    EntryLimits limits_;
    bool atStart_ = true;
    std::string start_;  // the first bytes, until a byte-order mark is ruled in or out
    // The piece cut by the end of the bytes so far, shortened to the bytes that can decide it.
    std::string tail_;
};

// The entries of a word list held in memory.
LexiconEntries SplitEntries(std::string_view bytes, EntryLimits limits = {});

}  // namespace worvane
