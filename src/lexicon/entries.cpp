// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// entries.cpp: the entry rule, applied to every piece between separators however the
// bytes arrive, and looking a word up.
#include "lexicon/entries.h"

#include <algorithm>
#include <functional>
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

// The entry rule: the piece between two separators, blanks around it trimmed and one pair of
// enclosing quotes removed, is an entry when 1 to maxEntryBytes bytes are left; none otherwise.
// Inline, as it runs for every piece of the file.
inline std::string_view EntryOf(std::string_view piece, std::size_t maxEntryBytes) {
    while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
    if (piece.size() >= 2 && piece.front() == '"' && piece.back() == '"') {
        piece.remove_prefix(1);
        piece.remove_suffix(1);
    }
    return piece.size() <= maxEntryBytes ? piece : std::string_view();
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
    out_.spans_.clear();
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
        Keep(EntryOf(tail_, limits_.maxEntryBytes));
    tail_.clear();
    // The list is UTF-8 when every entry is. One of plain ASCII, the usual one, is UTF-8 without
    // a look at each entry.
    const unsigned high =
        std::transform_reduce(out_.bytes_.begin(), out_.bytes_.end(), 0u, std::bit_or<>{},
                              [](char c) { return static_cast<unsigned char>(c); });
    bool utf8 = true;
    for (std::size_t i = 0; high >= 0x80 && utf8 && i < out_.size(); ++i)
        utf8 = IsUtf8(out_.Bytes(i));
    out_.encoding_ = utf8 ? Encoding::Utf8 : Encoding::Windows1252;
}

// Every piece that ends at a separator is judged by the entry rule; one cut by the end of the
// bytes waits in the tail for the rest of it. The entries found are noted where they stand in
// the bytes and copied out once the bytes are split.
bool EntryReader::Split(const std::string_view bytes) {
    std::size_t first = out_.size();  // the first entry that stands in bytes
    std::string_view rest = bytes;
    bool more = true;
    for (;;) {
        if (out_.size() >= limits_.maxEntries) {
            more = false;
            break;
        }
        const auto end = std::find_if(rest.begin(), rest.end(), IsSeparator);
        // substr, not the constructor from two iterators, which not every library has.
        const std::string_view piece = rest.substr(0, static_cast<std::size_t>(end - rest.begin()));
        if (end == rest.end()) {
            Hold(piece);
            break;
        }
        rest.remove_prefix(piece.size() + 1);
        if (!tail_.empty()) {
            // Only the first piece of the bytes can finish the tail.
            Hold(piece);
            Keep(EntryOf(tail_, limits_.maxEntryBytes));
            tail_.clear();
            first = out_.size();
        } else if (const auto entry = EntryOf(piece, limits_.maxEntryBytes); !entry.empty()) {
            out_.spans_.push_back({static_cast<std::uint32_t>(entry.data() - bytes.data()),
                                   static_cast<std::uint32_t>(entry.size())});
        }
    }
    CopyOut(bytes, first);
    return more;
}

// Entries from first on stand in bytes, at the offsets their spans give. Close together, as in a
// list of one word per line, they are copied in one piece with what lies between them; entries
// far apart, one by one, so that the lines between them take no memory.
void EntryReader::CopyOut(std::string_view bytes, std::size_t first) {
    auto& spans = out_.spans_;
    if (first == spans.size())
        return;
    const std::size_t from = spans[first].offset;
    const std::size_t to = spans.back().offset + spans.back().length;
    std::size_t entryBytes = 0;
    for (std::size_t i = first; i < spans.size(); ++i) entryBytes += spans[i].length;
    auto& kept = out_.bytes_;
    if (to - from <= 2 * entryBytes) {
        const auto moved = static_cast<std::uint32_t>(kept.size() - from);
        kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from),
                    bytes.begin() + static_cast<std::ptrdiff_t>(to));
        for (std::size_t i = first; i < spans.size(); ++i) spans[i].offset += moved;
        return;
    }
    for (std::size_t i = first; i < spans.size(); ++i) {
        const std::string_view entry = bytes.substr(spans[i].offset, spans[i].length);
        spans[i].offset = static_cast<std::uint32_t>(kept.size());
        kept.insert(kept.end(), entry.begin(), entry.end());
    }
}

void EntryReader::Keep(std::string_view entry) {
    if (entry.empty())
        return;
    out_.spans_.push_back(
        {static_cast<std::uint32_t>(out_.bytes_.size()), static_cast<std::uint32_t>(entry.size())});
    out_.bytes_.insert(out_.bytes_.end(), entry.begin(), entry.end());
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

LexiconEntries SplitEntries(std::string_view bytes, EntryLimits limits) {
    LexiconEntries entries;
    EntryReader reader(entries, limits);
    reader.Feed(bytes);
    reader.Finish();
    return entries;
}

}  // namespace worvane
