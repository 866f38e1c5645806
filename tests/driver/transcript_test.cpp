// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// transcript_test.cpp: numbers that read back exactly and quoting that can be read back.
#include <gtest/gtest.h>

#include <string>

#include "script/transcript.h"

namespace worvane::script {
namespace {

TEST(Transcript, NumbersTakeTheirShortestExactForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3952.5, "3952.5"},
        {1200, "1200"},
        {-20, "-20"},
        {0, "0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1234567.25, "1234567.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Number(c.value), c.text);
        EXPECT_EQ(std::stod(Number(c.value)), c.value) << c.text << " must read back exactly";
    }
}

TEST(Transcript, TextsAreQuotedWithQuoteAndBackslashEscaped) {
    EXPECT_EQ(Quoted(U""), "\"\"");
    EXPECT_EQ(Quoted(U"abc def"), "\"abc def\"");
    EXPECT_EQ(Quoted(U"say \"hi\""), "\"say \\\"hi\\\"\"");
    EXPECT_EQ(Quoted(U"C:\\Lexicon.txt"), "\"C:\\\\Lexicon.txt\"");
    EXPECT_EQ(Quoted(U"\u00e9t\u00e9"), "\"\xC3\xA9t\xC3\xA9\"") << "printed as UTF-8";
}

}  // namespace
}  // namespace worvane::script
