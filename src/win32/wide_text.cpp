// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// wide_text.cpp: UTF-32 to UTF-16 and back.
#include "win32/wide_text.h"

#include <cstdint>

namespace worvane {

std::wstring ToWide(std::u32string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (const char32_t c : text) {
        if (c >= 0x10000 && c <= 0x10FFFF) {
            // What is left after the subtraction fits in 20 bits, ten for each half: U+1F600
            // leaves 0xF600, which gives 0xD83D and 0xDE00.
            const char32_t v = c - 0x10000;
            wide.push_back(static_cast<wchar_t>(0xD800 + (v >> 10)));
            wide.push_back(static_cast<wchar_t>(0xDC00 + (v & 0x3FF)));
        } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            // Neither a surrogate on its own nor a value past U+10FFFF has a UTF-16 form.
            wide.push_back(static_cast<wchar_t>(0xFFFD));
        } else {
            wide.push_back(static_cast<wchar_t>(c));
        }
    }
    return wide;
}

Text FromWide(std::wstring_view wide) {
    Text text;
    text.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const auto unit = static_cast<char32_t>(static_cast<std::uint16_t>(wide[i]));
        // A high surrogate in the last place has no partner to read and falls through to the
        // replacement below.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < wide.size()) {
            const auto low = static_cast<char32_t>(static_cast<std::uint16_t>(wide[i + 1]));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                text.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // The low half has been used up. Without a valid one, only the high half is
                // replaced, and the next unit is read afresh.
                ++i;
                continue;
            }
        }
        text.push_back(unit >= 0xD800 && unit <= 0xDFFF ? U'\uFFFD' : unit);
    }
    return text;
}

}  // namespace worvane
