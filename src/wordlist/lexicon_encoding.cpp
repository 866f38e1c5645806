// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// lexicon_encoding.cpp: UTF-8 checking and the Windows-1252 letters of a word list.
#include "wordlist/lexicon_encoding.h"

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

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high)
            return false;
        for (std::size_t j = 2; j < length; ++j) {
            if (!IsContinuation(p[j]))
                return false;
        }
        p += length;
    }
    return true;
}

char32_t NextLetter(std::string_view bytes, std::size_t& i, Encoding encoding) {
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    if (lead < 0x80)
        return lead;
    if (encoding == Encoding::Windows1252)
        return Windows1252Letter(lead);
    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> more);
    for (std::size_t j = 0; j < more; ++j) {
        code = (code << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
    }
    return code;
}

void DecodeInto(std::string_view bytes, Encoding encoding, Text& out) {
    // Plain pointers: a draw decodes an entry every time, and the set-up may draw millions.
    out.resize(bytes.size());
    char32_t* letter = out.data();
    const char* const begin = bytes.data();
    const char* p = begin;
    const char* const end = p + bytes.size();
    while (p < end) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            *letter++ = byte;
            ++p;
        } else {
            std::size_t i = static_cast<std::size_t>(p - begin);
            *letter++ = NextLetter(bytes, i, encoding);
            p = begin + i;
        }
    }
    out.resize(static_cast<std::size_t>(letter - out.data()));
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
