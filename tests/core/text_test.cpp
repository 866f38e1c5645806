// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// text_test.cpp: UTF-8 conversion, single letters and the number-to-text rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/text.h"
#include "case_names.h"

namespace worvane {
namespace {

using test::CaseName;
using test::PrintTo;

struct RoundTripCase {
    const char* name;
    const char* utf8;
    // Differs from the byte count as soon as a letter is not ASCII: the six letters of "éclair"
    // take seven bytes.
    std::size_t letters;  // Unicode characters, one per letter
};

class Utf8RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(Utf8RoundTrip, OneLetterPerCharacterThereAndBack) {
    const RoundTripCase& c = GetParam();
    const Text text = FromUtf8(c.utf8);
    EXPECT_EQ(text.size(), c.letters);
    // Comparing with the original bytes shows that nothing was lost or replaced on the way, which
    // the letter count alone would not reveal.
    EXPECT_EQ(ToUtf8(text), c.utf8);
}

// The edges case strings together the lowest and highest codes of the longer forms after 0x7F: 1 +
// 2 + 2 + 3 + 3 + 4 + 4 = 19 bytes, read as 7 letters.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8RoundTrip,
                         ::testing::Values(RoundTripCase{"Empty", "", 0},
                                           RoundTripCase{"Plain", "cobalt", 6},
                                           RoundTripCase{"ATwoByteLetter", "éclair", 6},
                                           RoundTripCase{"AllTwoByte", "ÅÄÖåäö", 6},
                                           RoundTripCase{"ThreeByteLetters", "日本語の単語", 6},
                                           RoundTripCase{"AFourByteLetter", "a𝄞b", 3},
                                           RoundTripCase{"TheEdgesOfEachLength",
                                                         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80"
                                                         "\xEF\xBF\xBF\xF0\x90\x80\x80"
                                                         "\xF4\x8F\xBF\xBF",
                                                         7}),
                         CaseName());

// A round trip would also pass if both directions shared the same mistake, so the codes themselves
// are pinned here. For "é", bytes C3 A9, the low five bits of C3 give 3 and the low six of A9 give
// 0x29: 3 * 64 + 0x29 = 0xE9.
TEST(Utf8, DecodesTheCodeOfEachLetter) {
    EXPECT_EQ(FromUtf8("é"), Text(1, 0xE9));
    EXPECT_EQ(FromUtf8("日"), Text(1, 0x65E5));
    EXPECT_EQ(FromUtf8("𝄞"), Text(1, 0x1D11E));
}

// One sequence at the edge of what UTF-8 allows, and what the decoder makes of it.
struct EdgeCase {
    const char* name;
    // A std::string rather than a char pointer, because the first case is a single zero byte,
    // which a C string would take for its end.
    std::string bytes;
    std::optional<char32_t> letter;  // none: the sequence is refused and nothing is read
};

class Utf8Edge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(Utf8Edge, TakesExactlyTheWellFormedSequences) {
    const EdgeCase& c = GetParam();
    // NextUtf8 takes the position by reference. It moves past the whole sequence on success and
    // leaves it alone on refusal, so a caller that wants to go on after a bad byte must step over
    // it itself, or it would loop forever.
    std::size_t i = 0;
    const auto letter = NextUtf8(c.bytes, i);
    EXPECT_EQ(letter, c.letter);
    EXPECT_EQ(i, letter ? c.bytes.size() : 0u) << "bytes read";
    // Each accepted case holds exactly one sequence, so the check of the whole string has to agree
    // with the decoding of its first letter.
    EXPECT_EQ(IsUtf8(c.bytes), c.letter.has_value());
    // Behind a plain letter, as in a word, the answer is the same.
    const std::string word = "a" + c.bytes;
    EXPECT_EQ(IsUtf8(word), c.letter.has_value());
}

// Refusal is an empty optional and not a code of 0, since the zero byte is a valid letter with
// that very code.
constexpr std::optional<char32_t> kRefused = std::nullopt;

// The refused forms lie just past a limit. E0 9F BF would decode to 0x7FF, which fits in two
// bytes; ED A0 80 to 0xD800, the first surrogate; and F4 90 80 80 to 0x110000, one past the last
// code.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Edge,
    ::testing::Values(
        // The first and last of each length, and either side of the surrogates.
        EdgeCase{"FirstOneByte", std::string(1, '\0'), 0x0}, EdgeCase{"LastOneByte", "\x7F", 0x7F},
        EdgeCase{"FirstTwoByte", "\xC2\x80", 0x80}, EdgeCase{"LastTwoByte", "\xDF\xBF", 0x7FF},
        EdgeCase{"FirstThreeByte", "\xE0\xA0\x80", 0x800},
        EdgeCase{"LastBeforeTheSurrogates", "\xED\x9F\xBF", 0xD7FF},
        EdgeCase{"FirstAfterTheSurrogates", "\xEE\x80\x80", 0xE000},
        EdgeCase{"LastThreeByte", "\xEF\xBF\xBF", 0xFFFF},
        EdgeCase{"FirstFourByte", "\xF0\x90\x80\x80", 0x10000},
        EdgeCase{"LastFourByte", "\xF4\x8F\xBF\xBF", 0x10FFFF},
        // A byte that never leads.
        EdgeCase{"LoneFirstContinuation", "\x80", kRefused},
        EdgeCase{"LoneLastContinuation", "\xBF", kRefused},
        EdgeCase{"LeadC0", "\xC0\x80", kRefused}, EdgeCase{"LeadC1", "\xC1\xBF", kRefused},
        EdgeCase{"LeadF5", "\xF5\x80\x80\x80", kRefused},
        EdgeCase{"LeadF7", "\xF7\xBF\xBF\xBF", kRefused},
        EdgeCase{"LeadF8OfFiveBytes", "\xF8\x88\x80\x80\x80", kRefused},
        EdgeCase{"LeadFCOfSixBytes", "\xFC\x84\x80\x80\x80\x80", kRefused},
        EdgeCase{"LeadFCAsTheFuzzerFoundIt", "\xFC\x8A\x9A\x8C", kRefused},
        EdgeCase{"LeadFE", "\xFE\x80\x80\x80", kRefused},
        EdgeCase{"LeadFF", "\xFF\x80\x80\x80", kRefused},
        // Overlong forms: the largest value each length may not carry.
        EdgeCase{"OverlongThreeByte", "\xE0\x9F\xBF", kRefused},
        EdgeCase{"OverlongFourByte", "\xF0\x8F\xBF\xBF", kRefused},
        // Surrogates, and past the last code.
        EdgeCase{"FirstSurrogate", "\xED\xA0\x80", kRefused},
        EdgeCase{"LastSurrogate", "\xED\xBF\xBF", kRefused},
        EdgeCase{"PastU10FFFF", "\xF4\x90\x80\x80", kRefused},
        // Cut short by the end, and a continuation that is not one.
        EdgeCase{"TwoByteCut", "\xC2", kRefused}, EdgeCase{"ThreeByteCut", "\xE1\x80", kRefused},
        EdgeCase{"FourByteCut", "\xF1\x80\x80", kRefused},
        EdgeCase{"TwoByteThenPlain", "\xC2\x41", kRefused},
        EdgeCase{"ThreeByteThenPlain", "\xE1\x80\x41", kRefused},
        EdgeCase{"FourByteThenPlain", "\xF1\x80\x80\x41", kRefused},
        EdgeCase{"FourByteThenLead", "\xF1\x80\x80\xC2", kRefused}),
    CaseName());

struct MalformedCase {
    const char* name;
    std::string bytes;
    Text expected;
};

class MalformedUtf8 : public ::testing::TestWithParam<MalformedCase> {};

// A bad byte becomes one replacement character and the text goes on after it.
TEST_P(MalformedUtf8, EachBadByteIsOneReplacement) {
    const MalformedCase& c = GetParam();
    EXPECT_EQ(FromUtf8(c.bytes), c.expected) << c.name;
}

// After a refused lead the decoder moves on by one byte only. E0 80 AF therefore gives three
// replacements, as 80 and AF are then continuations without a lead, while in C3 followed by "("
// the bracket survives. Some literals are split because a following letter such as "b" is a hex
// digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Bytes, MalformedUtf8,
    ::testing::Values(
        MalformedCase{"byte that never occurs",
                      "a\xFF"
                      "b",
                      U"a\uFFFDb"},
        MalformedCase{"continuation without a lead", "\x80x", U"\uFFFDx"},
        MalformedCase{"sequence cut off by the end", "ab\xC3", U"ab\uFFFD"},
        MalformedCase{"lead before a plain letter", "\xC3(", U"\uFFFD("},
        MalformedCase{"overlong two-byte slash",
                      "\xC0\xAF"
                      "z",
                      U"\uFFFD\uFFFDz"},
        MalformedCase{"overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        MalformedCase{"encoded surrogate",
                      "\xED\xA0\x80"
                      "q",
                      U"\uFFFD\uFFFD\uFFFDq"},
        MalformedCase{"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        MalformedCase{"bad byte inside a word",
                      "co\xFE"
                      "balt",
                      U"co\uFFFDbalt"}),
    CaseName());

TEST(Utf8, CodesThatAreNoCharacterAreWrittenAsTheReplacement) {
    // These three bytes are U+FFFD in UTF-8, the same character that FromUtf8 puts in place of a
    // bad byte.
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(ToUtf8(Text(1, 0xD800)), replacement);
    EXPECT_EQ(ToUtf8(Text(1, 0xDFFF)), replacement);
    EXPECT_EQ(ToUtf8(Text(1, 0x110000)), replacement);
    // A bad code in the middle must not end the conversion or disturb the letters on either side.
    EXPECT_EQ(ToUtf8(Text(U"a").append(1, 0xDC00).append(U"b")), "a" + replacement + "b");
}

TEST(Letter, CountsFromOneAndIsEmptyOutsideTheText) {
    // The first letter takes two bytes in UTF-8, so counting bytes instead of letters would put
    // every later position off by one.
    const Text word = U"éclair";
    EXPECT_EQ(Letter(word, 1), U"é");
    EXPECT_EQ(Letter(word, 4), U"a");
    EXPECT_EQ(Letter(word, 6), U"r");
    // Positions before the start and past the end give an empty text instead of failing, so a
    // caller may ask without checking the length first.
    EXPECT_EQ(Letter(word, 0), U"");
    EXPECT_EQ(Letter(word, 7), U"");
    EXPECT_EQ(Letter(word, -1), U"");
    EXPECT_EQ(Letter(U"", 1), U"");
}

struct NumberCase {
    long long number;
    Text decimal;
    // The sign place is filled either way: 315 becomes " 315" with a blank, and -5 stays "-5" with
    // its minus.
    Text withSign;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.number;
}

class NumberText : public ::testing::TestWithParam<NumberCase> {};

// Scores are plain decimal; the bonus and the numbers in messages keep a blank for the sign.
TEST_P(NumberText, PlainAndWithOneLeadingBlankWhenNotNegative) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(Decimal(c.number), c.decimal);
    EXPECT_EQ(Signed(c.number), c.withSign);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberText,
                         ::testing::Values(NumberCase{0, U"0", U" 0"}, NumberCase{3, U"3", U" 3"},
                                           NumberCase{315, U"315", U" 315"},
                                           NumberCase{32767, U"32767", U" 32767"},
                                           NumberCase{-5, U"-5", U"-5"},
                                           NumberCase{-1200, U"-1200", U"-1200"}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a GoogleTest name, so -1200 is
                             // listed as Minus1200.
                             const long long n = info.param.number;
                             return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n);
                         });

struct LeadingCase {
    const char* name;
    Text text;
    long long value;
};

class LeadingNumberOf : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberOf, ReadsTheNumberAtTheStart) {
    // Blanks are skipped, one sign is taken, then digits are read up to the first character that
    // is not one: " -40" gives -40 and "50x" gives 50. Without a digit in that place the result is
    // 0, so the caller cannot tell "abc" from "0".
    EXPECT_EQ(LeadingNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberOf,
    ::testing::Values(
        LeadingCase{"Zero", U"0", 0}, LeadingCase{"Plain", U"150", 150},
        LeadingCase{"OneBlankFirst", U" 20", 20}, LeadingCase{"BlanksFirst", U"   315", 315},
        LeadingCase{"Negative", U"-5", -5}, LeadingCase{"BlankThenMinus", U" -40", -40},
        LeadingCase{"PlusSign", U"+7", 7}, LeadingCase{"WordsAfter", U"12 points", 12},
        LeadingCase{"LetterAfter", U"50x", 50}, LeadingCase{"Empty", U"", 0},
        LeadingCase{"OnlyBlanks", U"   ", 0}, LeadingCase{"NoDigits", U"abc", 0},
        LeadingCase{"OnlyAMinus", U"-", 0}, LeadingCase{"LetterFirst", U"x12", 0}),
    CaseName());

TEST(LeadingNumber, ReadsBackWhatTheBoxesAreWritten) {
    // Signed puts a blank before 1200, so reading it back relies on LeadingNumber skipping blanks.
    // A change to either side that breaks this pairing shows up here.
    for (long long n : {0LL, 1LL, 50LL, 1200LL, -100LL, 32767LL}) {
        EXPECT_EQ(LeadingNumber(Decimal(n)), n);
        EXPECT_EQ(LeadingNumber(Signed(n)), n);
    }
}

TEST(LeadingNumber, AHugeRunOfDigitsDoesNotOverflow) {
    // Sixty nines are far more than the 19 digits a long long can hold, and signed overflow is
    // undefined in C++. The test asks only for a positive result and leaves the exact value open.
    const Text digits(60, U'9');
    const long long value = LeadingNumber(digits);
    EXPECT_GT(value, 0);
}

}  // namespace
}  // namespace worvane
