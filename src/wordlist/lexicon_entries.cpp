// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// lexicon_entries.cpp: the entry rule, applied to every piece between separators however the
// bytes arrive, and looking a word up.
#include "wordlist/lexicon_entries.h"

#include <algorithm>
#include <numeric>

namespace worvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSeparator(char c) {
    return c == '\n' || c == '\r' || c == ',';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

}  // namespace

Text LexiconEntries::Entry(std::size_t i) const {
    Text out;
    EntryInto(i, out);
    return out;
}

void LexiconEntries::EntryInto(std::size_t i, Text& out) const {
    DecodeInto(Bytes(i), encoding_, out);
}

bool LexiconEntries::Contains(std::u32string_view word) const {
    std::string bytes;
    if (!EncodeInto(word, encoding_, bytes))
        return false;
    if (bytes.empty())
        return false;
    // Most entries differ from the word in their first byte, which is a cheaper test than a
    // comparison of all of them.
    for (std::size_t i = 0; i < size(); ++i) {
        const std::string_view entry = Bytes(i);
        if (entry.front() == bytes.front() && entry == bytes)
            return true;
    }
    return false;
}

EntryReader::EntryReader(LexiconEntries& into, EntryLimits limits) : out_(into), limits_(limits) {
    out_.bytes_.clear();
    out_.ends_.clear();
    out_.encoding_ = Encoding::Utf8;
}

bool EntryReader::Feed(std::string_view bytes) {
    if (atStart_) {
        // A byte-order mark may arrive split over several pieces: the first three bytes wait
        // until they are all there.
        const std::size_t wanted = std::min(bytes.size(), kByteOrderMark.size() - start_.size());
        start_.append(bytes.substr(0, wanted));
        bytes.remove_prefix(wanted);
        if (start_.size() < kByteOrderMark.size())
            return true;
        atStart_ = false;
        if (start_ != kByteOrderMark && !Split(start_))
            return false;
    }
    return Split(bytes);
}

void EntryReader::Finish() {
    if (atStart_) {
        atStart_ = false;
        Split(start_);
    }
    if (out_.size() < limits_.maxEntries)
        Take(tail_);
    tail_.clear();
    // The list is UTF-8 when every entry is. One of plain ASCII, the usual one, is UTF-8 without
    // a look at each entry.
    const auto high =
        std::reduce(out_.bytes_.begin(), out_.bytes_.end(), 0u,
                    [](unsigned any, char c) { return any | static_cast<unsigned char>(c); });
    bool utf8 = true;
    for (std::size_t i = 0; high >= 0x80 && utf8 && i < out_.size(); ++i)
        utf8 = IsUtf8(out_.Bytes(i));
    out_.encoding_ = utf8 ? Encoding::Utf8 : Encoding::Windows1252;
}

// Every piece that ends at a separator goes to Take; one cut by the end of the bytes waits in
// the tail for the rest of it.
bool EntryReader::Split(std::string_view bytes) {
    while (out_.size() < limits_.maxEntries) {
        const auto end = std::find_if(bytes.begin(), bytes.end(), IsSeparator);
        const std::string_view piece(bytes.begin(), end);
        if (end == bytes.end()) {
            Hold(piece);
            return true;
        }
        if (tail_.empty()) {
            Take(piece);
        } else {
            Hold(piece);
            Take(tail_);
            tail_.clear();
        }
        bytes.remove_prefix(piece.size() + 1);
    }
    return false;
}

// Only the first bytes of a piece can decide it, so that a line of gigabytes takes no memory:
// leading blanks are trimmed anyway, and a piece with a non-blank more than maxEntryBytes + 2
// bytes after its first one is too long for an entry whatever follows. The tail keeps its first
// maxEntryBytes + 3 bytes from its first non-blank; a non-blank beyond them stands in for them
// all in its last byte.
void EntryReader::Hold(std::string_view piece) {
    if (tail_.empty())
        piece.remove_prefix(static_cast<std::size_t>(
            std::find_if_not(piece.begin(), piece.end(), IsBlank) - piece.begin()));
    const std::size_t deciding = limits_.maxEntryBytes + 3;
    const std::size_t room = deciding - std::min(deciding, tail_.size());
    tail_.append(piece.substr(0, room));
    piece.remove_prefix(std::min(room, piece.size()));
    if (!piece.empty() && IsBlank(tail_.back())) {
        const auto nonBlank = std::find_if_not(piece.begin(), piece.end(), IsBlank);
        if (nonBlank != piece.end())
            tail_.back() = *nonBlank;
    }
}

// The entry rule.
void EntryReader::Take(std::string_view piece) {
    const auto first = std::find_if_not(piece.begin(), piece.end(), IsBlank);
    const auto last = std::find_if_not(piece.rbegin(), piece.rend(), IsBlank).base();
    std::string_view entry(first, first < last ? last : first);
    if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"')
        entry = entry.substr(1, entry.size() - 2);
    if (entry.empty() || entry.size() > limits_.maxEntryBytes)
        return;
    out_.bytes_.append(entry);
    out_.ends_.push_back(out_.bytes_.size());
}

LexiconEntries SplitEntries(std::string_view bytes, EntryLimits limits) {
    LexiconEntries entries;
    EntryReader reader(entries, limits);
    reader.Feed(bytes);
    reader.Finish();
    return entries;
}

}  // namespace worvane
