// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// lexicon_entries.cpp: the entry rule, applied as the bytes arrive, and looking a word up.
#include "wordlist/lexicon_entries.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace worvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Entries kept as a run keep the separators and blanks between them, up to this many bytes.
constexpr std::ptrdiff_t kLongestGap = 8;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsAscii(std::string_view bytes) {
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        any |= word;
    }
    for (; i < bytes.size(); ++i) any |= static_cast<unsigned char>(bytes[i]);
    return (any & 0x8080808080808080ull) == 0;
}

bool IsSeparator(char c) {
    return c == '\n' || c == '\r' || c == ',';
}

// Bytes equal to c flagged in the top bit of their lane. Only the lowest flag is sure to be a
// match, which is all the search below uses.
std::uint64_t LanesEqual(std::uint64_t word, char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & kHighs;
}

// The first line end or comma from p on, or end. Sixteen or eight bytes at a time, since a line
// the game cannot use may be gigabytes long and has to be passed over all the same.
const char* FindSeparator(const char* p, const char* end) {
#ifdef __SSE2__
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i comma = _mm_set1_epi8(',');
    const auto hits = [&](const char* at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeed), _mm_cmpeq_epi8(bytes, carriageReturn)),
            _mm_cmpeq_epi8(bytes, comma));
    };
    // An entry usually ends within its first sixteen bytes; past them, a long stretch without a
    // separator goes by 64 bytes to a test.
    if (end - p >= 16) {
        if (const int mask = _mm_movemask_epi8(hits(p)); mask != 0)
            return p + std::countr_zero(static_cast<unsigned>(mask));
        p += 16;
    }
    while (end - p >= 64 &&
           _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(hits(p), hits(p + 16)),
                                          _mm_or_si128(hits(p + 32), hits(p + 48)))) == 0) {
        p += 64;
    }
    while (end - p >= 16) {
        if (const int mask = _mm_movemask_epi8(hits(p)); mask != 0)
            return p + std::countr_zero(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        const auto found = [](const char* at) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            return LanesEqual(word, '\n') | LanesEqual(word, '\r') | LanesEqual(word, ',');
        };
        // Long stretches without a separator go by 32 bytes to a test.
        while (end - p >= 32 && (found(p) | found(p + 8) | found(p + 16) | found(p + 24)) == 0) {
            p += 32;
        }
        while (end - p >= 8) {
            if (const std::uint64_t lanes = found(p); lanes != 0)
                return p + std::countr_zero(lanes) / 8;
            p += 8;
        }
    }
    while (p < end && !IsSeparator(*p)) ++p;
    return p;
}

std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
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

void LexiconEntries::Clear() {
    bytes_.clear();
    spans_.clear();
    slots_.clear();
    encoding_ = Encoding::Utf8;
}

void LexiconEntries::BuildIndex() {
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, 2 * spans_.size()));
    slots_.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        std::size_t slot = Hash(Bytes(i)) & mask;
        while (slots_[slot] != 0) slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

bool LexiconEntries::Contains(std::u32string_view word) const {
    std::string bytes;
    if (!EncodeInto(word, encoding_, bytes))
        return false;
    if (slots_.empty()) {
        if (bytes.empty())
            return false;
        return std::any_of(spans_.begin(), spans_.end(), [&](const Span& span) {
            const char* entry = bytes_.data() + span.offset;
            return span.length == bytes.size() && entry[0] == bytes[0] &&
                   std::memcmp(entry, bytes.data(), bytes.size()) == 0;
        });
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(bytes) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (Bytes(slots_[slot] - 1) == bytes)
            return true;
    }
    return false;
}

EntryReader::EntryReader(LexiconEntries& into, EntryLimits limits)
    : out_(into), limits_(limits), budget_(limits.maxEntryBytes + 2) {
    // Entries are found by 32-bit offsets; no limit may let the kept bytes outgrow them.
    const std::size_t fits = std::numeric_limits<std::uint32_t>::max() / (budget_ + kLongestGap);
    limits_.maxEntries = std::min(limits_.maxEntries, fits);
    out_.Clear();
}

void EntryReader::Expect(std::uint64_t fileBytes) {
    const std::uint64_t entries = std::min<std::uint64_t>(fileBytes / 2 + 1, limits_.maxEntries);
    out_.spans_.reserve(static_cast<std::size_t>(entries));
    out_.bytes_.reserve(
        static_cast<std::size_t>(std::min(fileBytes, entries * (budget_ + kLongestGap))));
}

bool EntryReader::Feed(std::string_view bytes) {
    if (out_.spans_.size() >= limits_.maxEntries)
        return false;
    // A byte-order mark may arrive split over several pieces; bytes that turn out not to be one
    // are read as the start of the first entry.
    while (atStart_ && !bytes.empty()) {
        if (bytes.front() != kByteOrderMark[startBytes_.size()]) {
            atStart_ = false;
            const std::string held = std::move(startBytes_);
            if (!Feed(held))
                return false;
            break;
        }
        startBytes_.push_back(bytes.front());
        bytes.remove_prefix(1);
        if (startBytes_.size() == kByteOrderMark.size()) {
            atStart_ = false;
            startBytes_.clear();
        }
    }
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // Most entries lie whole within the bytes at hand and follow each other with a line end or
    // two between them. Such a run is kept as it stands, separators and all, by one copy once
    // it ends; only an entry cut by the end of the bytes goes through Piece and EndEntry.
    std::string& kept = out_.bytes_;
    std::vector<LexiconEntries::Span>& spans = out_.spans_;
    const char* runFrom = nullptr;  // the run's first byte, not yet copied
    const char* runTo = nullptr;    // one past its last entry
    const auto flush = [&] {
        if (runFrom != nullptr)
            kept.append(runFrom, static_cast<std::size_t>(runTo - runFrom));
        runFrom = nullptr;
    };
    bool more = true;
    while (p < end) {
        const char* separator = FindSeparator(p, end);
        if (separator == end || inEntry_) {
            flush();
            Piece(std::string_view(p, static_cast<std::size_t>(separator - p)));
            if (separator == end)
                break;
            EndEntry();
        } else {
            const char* first = p;
            const char* last = separator;
            while (first < last && IsBlank(*first)) ++first;
            while (last > first && IsBlank(last[-1])) --last;
            if (last - first >= 2 && *first == '"' && last[-1] == '"') {
                ++first;
                --last;
            }
            const auto length = static_cast<std::size_t>(last - first);
            if (length != 0 && length <= limits_.maxEntryBytes) {
                if (runFrom != nullptr && first - runTo > kLongestGap)
                    flush();
                if (runFrom == nullptr) {
                    runFrom = first;
                    runTo = first;
                }
                const std::size_t offset = kept.size() + static_cast<std::size_t>(first - runFrom);
                spans.push_back(
                    {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)});
                runTo = last;
                const std::string_view entry(first, length);
                if (utf8_ && !IsAscii(entry) && !IsUtf8(entry))
                    utf8_ = false;
            }
        }
        if (spans.size() >= limits_.maxEntries) {
            more = false;
            break;
        }
        p = separator + 1;
    }
    flush();
    return more;
}

void EntryReader::Keep(std::size_t offset, std::string_view bytes) {
    out_.spans_.push_back(
        {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(bytes.size())});
    if (utf8_ && !IsAscii(bytes) && !IsUtf8(bytes))
        utf8_ = false;
}

void EntryReader::Finish() {
    if (atStart_) {
        atStart_ = false;
        const std::string held = std::move(startBytes_);
        Feed(held);
    }
    if (out_.spans_.size() < limits_.maxEntries)
        EndEntry();
    out_.encoding_ = utf8_ ? Encoding::Utf8 : Encoding::Windows1252;
}

// A run of bytes inside one entry. Only the first budget_ bytes from the entry's first non-blank
// are kept: blanks beyond them may still turn out to be trailing ones, anything else makes the
// entry too long to keep.
void EntryReader::Piece(std::string_view piece) {
    if (!inEntry_) {
        std::size_t first = 0;
        while (first < piece.size() && IsBlank(piece[first])) ++first;
        if (first == piece.size())
            return;
        piece.remove_prefix(first);
        inEntry_ = true;
        tooLong_ = false;
        entryStart_ = out_.bytes_.size();
        rawLength_ = 0;
        contentLength_ = 0;
    }
    if (tooLong_)
        return;
    std::size_t last = piece.size();
    while (last > 0 && IsBlank(piece[last - 1])) --last;
    if (last > 0) {
        if (rawLength_ + last > budget_) {
            tooLong_ = true;
            out_.bytes_.resize(entryStart_);
            return;
        }
        contentLength_ = rawLength_ + last;
    }
    const std::size_t room = rawLength_ < budget_ ? budget_ - rawLength_ : 0;
    out_.bytes_.append(piece.data(), std::min(piece.size(), room));
    rawLength_ += piece.size();
}

void EntryReader::EndEntry() {
    if (!inEntry_)
        return;
    inEntry_ = false;
    std::size_t offset = entryStart_;
    std::size_t length = contentLength_;
    if (!tooLong_ && length >= 2 && out_.bytes_[offset] == '"' &&
        out_.bytes_[offset + length - 1] == '"') {
        ++offset;
        length -= 2;
    }
    if (tooLong_ || length == 0 || length > limits_.maxEntryBytes) {
        out_.bytes_.resize(entryStart_);
        return;
    }
    out_.bytes_.resize(offset + length);
    out_.spans_.push_back({static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)});
    if (utf8_ && !IsUtf8(out_.Bytes(out_.spans_.size() - 1)))
        utf8_ = false;
}

LexiconEntries SplitEntries(std::string_view bytes, EntryLimits limits) {
    LexiconEntries entries;
    EntryReader reader(entries, limits);
    reader.Feed(bytes);
    reader.Finish();
    return entries;
}

}  // namespace worvane
