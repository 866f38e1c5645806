// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// lexicon_entries.h: the entries of one read of the word list, kept as views into one buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "wordlist/lexicon_encoding.h"

namespace worvane {

struct EntryLimits {
    // The game counts entries in 16 bits; the file is not read past the last one it can count.
    std::size_t maxEntries = 32767;
    // The board holds eighteen letters and no letter takes more than four bytes, so a longer
    // entry can never be dealt or spelt. Such a line is no entry, and its bytes are not kept.
    std::size_t maxEntryBytes = 72;
};

// The entries in file order. Their bytes stand back to back in one buffer; the encoding is
// decided once the last entry is known, and letters are decoded only where a use needs them.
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

    // Whether word is one of the entries, exactly and case-sensitively. With an index it is one
    // hash probe; without, one pass over the entries.
    bool Contains(std::u32string_view word) const;
    bool HasIndex() const { return !slots_.empty(); }
    void BuildIndex();

  private:
    friend class EntryReader;
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    void Clear();

    std::string bytes_;
    std::vector<Span> spans_;
    Encoding encoding_ = Encoding::Utf8;
    // Open addressing over entry numbers plus one; 0 is a free slot.
    std::vector<std::uint32_t> slots_;
};

// Splits the bytes of a word list into entries as they arrive, keeping only what the game can
// use. Entries end at line ends (LF, CRLF or a lone CR) and at commas. Blanks around an entry
// are trimmed and one pair of enclosing double quotes is removed; what is then empty is no entry.
// A leading byte-order mark is skipped.
class EntryReader {
  public:
    // Empties into and fills it; its storage is reused.
    EntryReader(LexiconEntries& into, EntryLimits limits);
    // Makes room for what a file of that size can yield, so the entries grow without copying.
    void Expect(std::uint64_t fileBytes);
    // Takes the next bytes of the file. False once the last entry the game counts is complete:
    // nothing after it is needed.
    bool Feed(std::string_view bytes);
    // The end of the file: completes the last entry and decides the encoding.
    void Finish();

  private:
    void Piece(std::string_view piece);
    void EndEntry();
    void Keep(std::size_t offset, std::string_view bytes);

    LexiconEntries& out_;
    EntryLimits limits_;
    std::size_t budget_;  // bytes of an entry kept, its quotes included
    bool atStart_ = true;
    std::string startBytes_;  // the first bytes, until a byte-order mark is ruled in or out
    bool inEntry_ = false;
    bool tooLong_ = false;
    std::size_t entryStart_ = 0;
    std::size_t rawLength_ = 0;      // bytes since the entry's first non-blank
    std::size_t contentLength_ = 0;  // up to and with its last non-blank
    bool utf8_ = true;
};

// The entries of a word list held in memory.
LexiconEntries SplitEntries(std::string_view bytes, EntryLimits limits = {});

}  // namespace worvane
