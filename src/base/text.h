// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// text.h: the game's text type and the few conversions the board's text boxes need.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace worvane {

// One char32_t per letter, so a word list with accented letters is dealt and compared letter by
// letter, never byte by byte.
using Text = std::u32string;

// The game's one UTF-8 decoder: the letter whose well-formed sequence starts at utf8[i], with i
// moved past it; none, and i unmoved, for a stray or cut sequence, an overlong form, a surrogate
// or a value past U+10FFFF.
std::optional<char32_t> NextUtf8(std::string_view utf8, std::size_t& i);

// Whether bytes are well-formed UTF-8 from end to end.
bool IsUtf8(std::string_view bytes);

// Decodes UTF-8; a malformed byte becomes U+FFFD rather than ending the text.
Text FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);

// Letter k (counting from 1) of a text, or the empty text when k lies outside it.
Text Letter(const Text& text, std::ptrdiff_t k);

// A number as plain decimal text: "160", "-20".
Text Decimal(long long number);

// A number with a sign position: one leading blank when it is not negative (" 20", "-5").
Text Signed(long long number);

// The number at the start of a text, leading blanks skipped; 0 when there is none.
long long LeadingNumber(const Text& text);

}  // namespace worvane
