// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// text.cpp: UTF-8 conversion and the number-to-text rules of the score and bonus boxes.
#include "base/text.h"

namespace worvane {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence that a UTF-8 lead byte starts, or 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

Text FromUtf8(std::string_view utf8) {
    Text out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        bool valid = true;
        for (int j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(j)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not letters of any word list.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (!valid || overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t code : text) {
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = kReplacement;
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

Text Letter(const Text& text, std::ptrdiff_t k) {
    if (k < 1 || static_cast<std::size_t>(k) > text.size())
        return {};
    return Text(1, text[static_cast<std::size_t>(k - 1)]);
}

Text Decimal(long long number) {
    const std::string digits = std::to_string(number);
    return Text(digits.begin(), digits.end());
}

Text Signed(long long number) {
    if (number < 0)
        return Decimal(number);
    Text text(1, U' ');
    text += Decimal(number);
    return text;
}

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
        if (value < kCap)
            value = value * 10 + (text[i] - U'0');
    }
    return negative ? -value : value;
}

}  // namespace worvane
