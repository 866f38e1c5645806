// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// encoding.h: the two encodings a word list can be in, and reading its letters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/text.h"

namespace worvane {

// A list that is well-formed UTF-8 is read as UTF-8; any other is taken to be Windows-1252,
// which is what a list saved on Windows usually is.
enum class Encoding { Utf8, Windows1252 };

// The letter that starts at bytes[i], which must be well-formed in the encoding; i moves past it.
char32_t NextLetter(std::string_view bytes, std::size_t& i, Encoding encoding);

// Decodes well-formed bytes into out, reusing its storage.
void DecodeInto(std::string_view bytes, Encoding encoding, Text& out);

// The bytes that stand for text in the encoding, written into out; false when a letter has
// none there (so no entry of such a list can hold it).
bool EncodeInto(std::u32string_view text, Encoding encoding, std::string& out);

}  // namespace worvane
