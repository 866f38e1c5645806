// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// encoding.cpp: the letters of a word list in either of its encodings.
#include "lexicon/encoding.h"

#include <algorithm>
#include <array>

namespace worvane {

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves unassigned stand for the
// control characters of the same number, so every byte is one letter and comes back unchanged.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Windows1252Letter(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kWindows1252High[byte - 0x80u];
    return byte;
}

}  // namespace

char32_t NextLetter(std::string_view bytes, std::size_t& i, Encoding encoding) {
    if (encoding == Encoding::Windows1252)
        return Windows1252Letter(static_cast<unsigned char>(bytes[i++]));
    if (const auto letter = NextUtf8(bytes, i))
        return *letter;
    ++i;  // never in a list read as UTF-8, whose every entry is well-formed
    return 0xFFFD;
}

void DecodeInto(std::string_view bytes, Encoding encoding, Text& out) {
    // No entry has more letters than bytes: written into place and cut to length. Plain letters,
    // nearly all of most lists, are one byte each in either encoding and are copied as they are.
    out.resize(bytes.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out[n++] = byte;
            ++i;
        } else {
            out[n++] = NextLetter(bytes, i, encoding);
        }
    }
    out.resize(n);
}

bool EncodeInto(std::u32string_view text, Encoding encoding, std::string& out) {
    out.clear();
    if (encoding == Encoding::Utf8) {
        for (char32_t c : text) {
            if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                return false;
        }
        out = ToUtf8(text);
        return true;
    }
    for (char32_t c : text) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        const auto* it = std::find(kWindows1252High.begin(), kWindows1252High.end(), c);
        if (it == kWindows1252High.end())
            return false;
        out.push_back(static_cast<char>(0x80 + (it - kWindows1252High.begin())));
    }
    return true;
}

}  // namespace worvane
