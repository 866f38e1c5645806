// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// literal_word_list.cpp: the literal entry rule, look-up and set-up.
#include "literal_word_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace worvane::literal {

namespace {

// Reads a word list from disk and applies it in three ways: finding a word, spelling a word from a
// pool of letters, and a complete set-up. Entries carries the bytes through splitting, trimming,
// unquoting and a length check, then picks one decoding for the whole list. LookUp and the steps
// of SetUp call it afresh, so nothing is kept between uses and a file changed midway is seen in
// its new state. SetUp counts the entries, draws three words with the caller's numbers, and
// gathers candidates through Match.
constexpr std::size_t kMaxEntries = 32767;
constexpr std::size_t kMaxEntryBytes = 72;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Windows-1252 as the code page defines it: bytes below 0x80 and from 0xA0 on are the letters
// of the same number, and 0x80 to 0x9F are these, the five bytes it leaves unassigned standing
// for the control characters of their number. The tests decode with this table of their own, not
// with the game's.
constexpr std::array<char32_t, 32> kWindows1252From80 = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178'};

Text FromWindows1252(const std::string& bytes) {
    Text text;
    for (const char c : bytes) {
        // Plain char may be signed, which would make 0x93 negative and fail the range test below.
        // As unsigned, 0x80 picks index 0 and 0xE9 passes through as U+00E9.
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(byte >= 0x80 && byte < 0xA0 ? kWindows1252From80[byte - 0x80u] : byte);
    }
    return text;
}

}  // namespace

std::optional<std::vector<Text>> Entries(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path))
        return std::nullopt;
    std::string bytes = FileBytes(path);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    std::vector<std::string> raw;
    std::string current;
    // The extra step at bytes.size() acts as a last separator, so an entry with no line end after
    // it is still kept. CR LF yields an empty piece, dropped below.
    for (std::size_t i = 0; i <= bytes.size() && raw.size() < kMaxEntries; ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r' && bytes[i] != ',') {
            current += bytes[i];
            continue;
        }
        std::size_t b = 0;
        std::size_t e = current.size();
        while (b < e && IsBlankByte(current[b])) ++b;
        while (e > b && IsBlankByte(current[e - 1])) --e;
        // One pair of quotes goes, and blanks inside it stay. The length test keeps a lone quote
        // from counting as both ends.
        if (e - b >= 2 && current[b] == '"' && current[e - 1] == '"') {
            ++b;
            --e;
        }
        // The limit counts bytes before decoding; a longer entry is skipped, not cut.
        if (e > b && e - b <= kMaxEntryBytes)
            raw.push_back(current.substr(b, e - b));
        current.clear();
    }
    bool utf8 = true;
    // One entry that does not survive the round trip switches the whole list to Windows-1252, so a
    // list never mixes decodings.
    for (const std::string& entry : raw) utf8 = utf8 && ToUtf8(FromUtf8(entry)) == entry;
    std::vector<Text> entries;
    for (const std::string& entry : raw) {
        entries.push_back(utf8 ? FromUtf8(entry) : FromWindows1252(entry));
    }
    return entries;
}

bool LookUp(const std::filesystem::path& path, const Text& word) {
    const auto entries = Entries(path);
    return entries && std::find(entries->begin(), entries->end(), word) != entries->end();
}

bool Match(const Text& w, const Text& pool) {
    Text work = pool.substr(0, 18);
    int count = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        bool found = false;
        for (std::size_t m = 0; m < 18; ++m) {
            // Each hit uses up one pool letter, so a word with two T's needs two in the pool. An
            // entry shorter than six cannot reach the count.
            if (!found && k < w.size() && m < work.size() && w[k] == work[m]) {
                work = work.substr(0, m) + U"*" + work.substr(m + 1);
                ++count;
                found = true;
            }
        }
    }
    return count == 6;
}

// Needs a regular file at path, as the lists are dereferenced unchecked. When numbers runs out,
// at() throws, which also ends draws that never give three different first letters.
SetUpResult SetUp(const std::filesystem::path& path, const std::vector<double>& numbers) {
    SetUpResult r;
    std::size_t next = 0;
    const std::vector<Text> counted = *Entries(path);
    for (const Text& entry : counted) {
        r.LexiconLine = entry;
        ++r.WordCount;
    }
    for (;;) {
        for (int i = 1; i <= 3; ++i) {
            const float product =
                static_cast<float>(numbers.at(next++)) * static_cast<float>(r.WordCount);
            // With 7 entries, 0.5 gives 3.5 and so the 4th. A number such as 0.99999999 rounds to
            // 1 as a float and would give 8, hence the cap.
            const auto n = std::min<long>(static_cast<long>(std::floor(product)) + 1, r.WordCount);
            const std::vector<Text> entries = *Entries(path);
            for (long j = 0; j < n; ++j) r.LexiconLine = entries[static_cast<std::size_t>(j)];
            r.HiddenWords[static_cast<std::size_t>(i)] = r.LexiconLine;
        }
        const auto first = [&](int i) {
            return Letter(r.HiddenWords[static_cast<std::size_t>(i)], 1);
        };
        if (first(2) != first(3) && first(1) != first(3) && first(1) != first(2))
            break;
    }
    const Text pool = r.HiddenWords[1] + r.HiddenWords[2] + r.HiddenWords[3];
    // Later passes append the same matches again: 70 matches reach 300 on the fifth pass, at 350,
    // unless the maximum stops them first.
    do {
        const Integer before = r.CandidateCount;
        const std::vector<Text> entries = *Entries(path);
        for (int j = 1; j <= r.WordCount; ++j) {
            const Text& w = entries[static_cast<std::size_t>(j - 1)];
            if (Match(w, pool) && r.CandidateCount < Worvane::kMaxCandidates) {
                r.Candidates[static_cast<std::size_t>(r.CandidateCount)] = w;
                ++r.CandidateCount;
            }
        }
        if (r.CandidateCount == before)
            break;  // nothing spelt at all: more passes add nothing
    } while (r.CandidateCount < Worvane::kMinCandidates);
    return r;
}

}  // namespace worvane::literal
