// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// entries.cpp: the entry rule, applied to every piece between separators however the
// bytes arrive, and looking a word up.
#include "lexicon/entries.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace worvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Entries that stand this many bytes apart or closer, as a line end does, are kept together with
// what lies between them.
constexpr std::size_t kMostBetween = 2;

constexpr std::array<char, 3> kSeparators = {'\n', '\r', ','};

bool IsSeparator(char c) {
    return c == '\n' || c == '\r' || c == ',';
}

// The separators of a piece of the file. The few bytes of a usual entry are looked at one by
// one; past them the rest of a long line is searched by memchr, the library's fastest search, one
// kind of separator at a time: where the next of each kind stands is kept until the split passes
// it, so each byte is searched once for each kind, and a line of gigabytes costs three searches,
// not a test of each byte.
class Separators {
  public:
    explicit Separators(std::string_view bytes) : bytes_(bytes) {}

    // The first separator at or after from; the size of the bytes when there is none.
    std::size_t NextFrom(std::size_t from) {
        const std::size_t near = std::min(bytes_.size(), from + kNear);
        for (std::size_t i = from; i < near; ++i) {
            // Every separator sorts at or below the comma, and no letter does.
            if (static_cast<unsigned char>(bytes_[i]) <= ',' && IsSeparator(bytes_[i]))
                return i;
        }
        std::size_t first = bytes_.size();
        for (std::size_t k = 0; k < kSeparators.size(); ++k) {
            if (next_[k] < near)
                next_[k] = Find(k, near);
            first = std::min(first, next_[k]);
        }
        return first;
    }

  private:
    std::size_t Find(std::size_t kind, std::size_t from) const {
        if (from >= bytes_.size())
            return bytes_.size();
        const void* at = std::memchr(bytes_.data() + from, kSeparators[kind], bytes_.size() - from);
        return at != nullptr
                   ? static_cast<std::size_t>(static_cast<const char*>(at) - bytes_.data())
                   : bytes_.size();
    }

    // Longer than most entries with the blanks around them, short enough that a search would
    // cost more.
    static constexpr std::size_t kNear = 8;

    std::string_view bytes_;
    // Where the next separator of each kind stands at or after the last search; none has been
    // made yet.
    std::array<std::size_t, kSeparators.size()> next_{};
};

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The same test as a number, 1 for a byte that is not a blank and 0 for a blank, worked out
// without a branch, so that a loop over a block of bytes becomes a few wide instructions: the
// blanks are the space and the run from '\t' to '\f' but the line feed.
constexpr unsigned char NotBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return static_cast<unsigned char>(
        (u != ' ') & ((static_cast<unsigned char>(u - '\t') > '\f' - '\t') | (u == '\n')));
}

constexpr bool BlankTestsAgree() {
    for (int c = 0; c < 256; ++c) {
        if (IsBlank(static_cast<char>(c)) == (NotBlank(static_cast<char>(c)) != 0))
            return false;
    }
    return true;
}
static_assert(BlankTestsAgree());

constexpr std::size_t kBlankBlock = 64;

// Whether the kBlankBlock bytes from at are all blanks.
bool BlockIsBlank(const char* at) {
    unsigned char notBlank = 0;
    for (std::size_t j = 0; j < kBlankBlock; ++j) notBlank |= NotBlank(at[j]);
    return notBlank == 0;
}

// The blanks that start the bytes, and that end them: a long run of blanks, even a whole line of
// them, is passed a block at a time rather than a byte.
std::size_t LeadingBlanks(std::string_view bytes) {
    // Most pieces start with their letter, or after a blank or two.
    std::size_t i = 0;
    while (i < bytes.size() && i < kBlankBlock && IsBlank(bytes[i])) ++i;
    if (i < kBlankBlock)
        return i;
    while (bytes.size() - i >= kBlankBlock && BlockIsBlank(bytes.data() + i)) i += kBlankBlock;
    while (i < bytes.size() && IsBlank(bytes[i])) ++i;
    return i;
}

std::size_t TrailingBlanks(std::string_view bytes) {
    std::size_t n = 0;
    while (n < bytes.size() && n < kBlankBlock && IsBlank(bytes[bytes.size() - n - 1])) ++n;
    if (n < kBlankBlock)
        return n;
    while (bytes.size() - n >= kBlankBlock &&
           BlockIsBlank(bytes.data() + bytes.size() - n - kBlankBlock))
        n += kBlankBlock;
    while (n < bytes.size() && IsBlank(bytes[bytes.size() - n - 1])) ++n;
    return n;
}

// The entry rule: the piece between two separators, blanks around it trimmed and one pair of
// enclosing quotes removed, is an entry when 1 to maxEntryBytes bytes are left; none otherwise.
// Inline, as it runs for every piece of the file.
inline std::string_view EntryOf(std::string_view piece, std::size_t maxEntryBytes) {
    if (piece.empty())
        return piece;
    if (IsBlank(piece.front()))
        piece.remove_prefix(LeadingBlanks(piece));
    if (!piece.empty() && IsBlank(piece.back()))
        piece.remove_suffix(TrailingBlanks(piece));
    if (piece.size() >= 2 && piece.front() == '"' && piece.back() == '"') {
        piece.remove_prefix(1);
        piece.remove_suffix(1);
    }
    return piece.size() <= maxEntryBytes ? piece : std::string_view();
}

// Whether no byte has its high bit set. The bytes are taken in blocks of a fixed size, a loop
// that the compiler turns into a few wide instructions, rather than one test for each byte.
bool IsAscii(const std::vector<char>& bytes) {
    constexpr std::size_t kBlock = 64;
    std::size_t i = 0;
    unsigned char high = 0;
    for (; i + kBlock <= bytes.size() && high < 0x80; i += kBlock) {
        for (std::size_t j = 0; j < kBlock; ++j) high |= static_cast<unsigned char>(bytes[i + j]);
    }
    for (; i < bytes.size(); ++i) high |= static_cast<unsigned char>(bytes[i]);
    return high < 0x80;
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

void EntryReader::Expect(std::uint64_t fileBytes) {
    // The entries and what CopyOut copies between them, but never more than the file holds; and
    // a span for each entry, which takes at least two bytes of the file, its separator included.
    const std::uint64_t most = limits_.maxEntries * (limits_.maxEntryBytes + kMostBetween);
    out_.bytes_.reserve(static_cast<std::size_t>(std::min(fileBytes, most)));
    out_.spans_.reserve(
        static_cast<std::size_t>(std::min<std::uint64_t>(limits_.maxEntries, fileBytes / 2 + 1)));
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
    const bool ascii = IsAscii(out_.bytes_);
    bool utf8 = true;
    for (std::size_t i = 0; !ascii && utf8 && i < out_.size(); ++i) utf8 = IsUtf8(out_.Bytes(i));
    out_.encoding_ = utf8 ? Encoding::Utf8 : Encoding::Windows1252;
}

// Every piece that ends at a separator is judged by the entry rule; one cut by the end of the
// bytes waits in the tail for the rest of it. The entries found are noted where they stand in
// the bytes and copied out once the bytes are split.
bool EntryReader::Split(const std::string_view bytes) {
    std::size_t first = out_.size();  // the first entry that stands in bytes
    Separators separators(bytes);
    std::size_t at = 0;
    bool more = true;
    for (;;) {
        if (out_.size() >= limits_.maxEntries) {
            more = false;
            break;
        }
        const std::size_t end = separators.NextFrom(at);
        const std::string_view piece = bytes.substr(at, end - at);
        if (end == bytes.size()) {
            Hold(piece);
            break;
        }
        at = end + 1;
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
// list of one word per line (up to two bytes between one and the next), they are copied in one
// piece with what lies between them; others one by one, so that what lies between them takes no
// memory. Either way the bytes kept stay within what Expect makes room for.
void EntryReader::CopyOut(std::string_view bytes, std::size_t first) {
    auto& spans = out_.spans_;
    if (first == spans.size())
        return;
    const std::size_t from = spans[first].offset;
    const std::size_t to = spans.back().offset + spans.back().length;
    std::size_t entryBytes = 0;
    for (std::size_t i = first; i < spans.size(); ++i) entryBytes += spans[i].length;
    auto& kept = out_.bytes_;
    if (to - from <= entryBytes + kMostBetween * (spans.size() - first)) {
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
        piece.remove_prefix(LeadingBlanks(piece));
    const std::size_t deciding = limits_.maxEntryBytes + 3;
    const std::size_t room = deciding - std::min(deciding, tail_.size());
    tail_.append(piece.substr(0, room));
    piece.remove_prefix(std::min(room, piece.size()));
    if (!piece.empty() && IsBlank(tail_.back())) {
        const std::size_t blanks = LeadingBlanks(piece);
        if (blanks < piece.size())
            tail_.back() = piece[blanks];
    }
}

LexiconEntries SplitEntries(std::string_view bytes, EntryLimits limits) {
    LexiconEntries entries;
    EntryReader reader(entries, limits);
    reader.Expect(bytes.size());
    reader.Feed(bytes);
    reader.Finish();
    return entries;
}

}  // namespace worvane
