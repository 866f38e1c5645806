// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// text.cpp: UTF-8 decoding and encoding and the number-to-text rules of the score and bonus boxes.
#include "base/text.h"

namespace worvane {

namespace {

// Stands in both directions: for a byte that cannot be decoded and for a code that UTF-8 may not
// carry.
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::optional<char32_t> NextUtf8(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The well-formed sequences as RFC 3629 lists them: C0, C1 and F5 to FF never lead, and the
    // second byte's range after E0, ED, F0 and F4 rules out the overlong forms, the surrogates
    // and everything past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return std::nullopt;
    }
    if (utf8.size() - i < length)
        return std::nullopt;
    const auto second = static_cast<unsigned char>(utf8[i + 1]);
    if (second < low || second > high)
        return std::nullopt;
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t j = 1; j < length; ++j) {
        const auto next = static_cast<unsigned char>(utf8[i + j]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3Fu);
    }
    i += length;
    return code;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80)
            ++i;  // the usual letter, told at once
        else if (!NextUtf8(bytes, i))
            return false;
    }
    return true;
}

Text FromUtf8(std::string_view utf8) {
    Text out;
    // Every letter takes at least one byte, so this is an upper bound and the loop never
    // reallocates.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (const auto code = NextUtf8(utf8, i)) {
            out.push_back(*code);
        } else {
            out.push_back(kReplacement);
            // NextUtf8 left i in place, so step one byte and try again there. E2 82 41 gives two
            // replacements and then "A", which keeps the good letter after a cut sequence.
            ++i;
        }
    }
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    // Written into place and cut to length, rather than a call for each byte: in the browser
    // build every such call may throw and so goes out through JavaScript and back.
    std::string out(text.size() * 4, '\0');
    std::size_t n = 0;
    for (char32_t code : text) {
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = kReplacement;
        if (code < 0x80) {
            out[n++] = static_cast<char>(code);
        } else if (code < 0x800) {
            out[n++] = static_cast<char>(0xC0 | (code >> 6));
            out[n++] = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out[n++] = static_cast<char>(0xE0 | (code >> 12));
            out[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out[n++] = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out[n++] = static_cast<char>(0xF0 | (code >> 18));
            out[n++] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out[n++] = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    out.resize(n);
    return out;
}

Text Letter(const Text& text, std::ptrdiff_t k) {
    if (k < 1 || static_cast<std::size_t>(k) > text.size())
        return {};
    return Text(1, text[static_cast<std::size_t>(k - 1)]);
}

Text Decimal(long long number) {
    const std::string digits = std::to_string(number);
    // Digits and the minus sign are ASCII, so widening each char gives the same letter.
    return Text(digits.begin(), digits.end());
}

Text Signed(long long number) {
    if (number < 0)
        return Decimal(number);
    Text text(1, U' ');
    text += Decimal(number);
    return text;
}

// Reads back what Decimal and Signed write, up to the cap, and stops at the first letter that is
// not a digit: " 20" gives 20, "-5" gives -5.
long long LeadingNumber(const Text& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == U' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == U'-' || text[i] == U'+')) {
        negative = text[i] == U'-';
        ++i;
    }
    long long value = 0;
    // The boxes only ever hold numbers the game wrote, so a cap far above any score is enough
    // to keep a malformed text from overflowing.
    constexpr long long kCap = 1'000'000'000'000LL;
    for (; i < text.size() && text[i] >= U'0' && text[i] <= U'9'; ++i) {
        // Tested before the multiplication, so value can pass the cap once but stays below ten
        // times it; further digits are skipped.
        if (value < kCap)
            value = value * 10 + (text[i] - U'0');
    }
    return negative ? -value : value;
}

}  // namespace worvane
