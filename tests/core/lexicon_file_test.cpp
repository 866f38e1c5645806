// lexicon_file_test.cpp: how the word list's text is split into entries, and reading the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "game_view.h"
#include "word_list_folder.h"
#include "wordlist/fixed_path.h"
#include "wordlist/lexicon_file.h"

namespace worvane {
namespace {

using test::PrintTo;
using test::U8;
using test::WordListFolder;

constexpr std::size_t kNoLimit = 32767;

std::vector<std::string> Split(std::string_view bytes, std::size_t maxEntries = kNoLimit) {
    std::vector<std::string> out;
    for (const Text& entry : SplitEntries(bytes, maxEntries)) out.push_back(U8(entry));
    return out;
}

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> entries;
};

class EntryReader : public ::testing::TestWithParam<SplitCase> {};

TEST_P(EntryReader, SplitsTheFileIntoEntries) {
    EXPECT_EQ(Split(GetParam().bytes), GetParam().entries);
}

using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Files, EntryReader,
    ::testing::Values(
        SplitCase{"OneWordPerLine", "cobalt\nfrisky\nmellow\n", V{"cobalt", "frisky", "mellow"}},
        SplitCase{"NoFinalLineEnd", "cobalt\nfrisky", V{"cobalt", "frisky"}},
        SplitCase{"CommaMakesTwoEntries", "cobalt,frisky\nmellow", V{"cobalt", "frisky", "mellow"}},
        SplitCase{"TrailingComma", "cobalt,\nfrisky", V{"cobalt", "frisky"}},
        SplitCase{"WindowsLineEnds", "cobalt\r\nfrisky\r\nmellow\r\n",
                  V{"cobalt", "frisky", "mellow"}},
        SplitCase{"CommaAndWindowsLineEnds", "cobalt,frisky\r\nmellow,lowest\r\n",
                  V{"cobalt", "frisky", "mellow", "lowest"}},
        SplitCase{"OldMacLineEnds", "cobalt\rfrisky", V{"cobalt", "frisky"}},
        SplitCase{"ByteOrderMarkSkipped",
                  "\xEF\xBB\xBF"
                  "cobalt\nfrisky",
                  V{"cobalt", "frisky"}},
        SplitCase{"ByteOrderMarkAndWindowsLineEnds",
                  "\xEF\xBB\xBF"
                  "cobalt\r\nfrisky\r\n",
                  V{"cobalt", "frisky"}},
        SplitCase{"BlankLinesAreNoEntries", "\n\ncobalt\n\n \n\t\nfrisky\n\n",
                  V{"cobalt", "frisky"}},
        SplitCase{"EmptyBetweenCommas", "cobalt,,frisky, ,mellow", V{"cobalt", "frisky", "mellow"}},
        SplitCase{"BlanksAroundTrimmed", "  cobalt \n\tfrisky\t\nmel low",
                  V{"cobalt", "frisky", "mel low"}},
        SplitCase{"EnclosingQuotesRemoved", "\"cobalt\"\n  \"frisky\" \n\"mellow\",\"lowest\"",
                  V{"cobalt", "frisky", "mellow", "lowest"}},
        SplitCase{"QuotesInsideAWordKept", "co\"balt\n\"frisky\nmellow\"",
                  V{"co\"balt", "\"frisky", "mellow\""}},
        SplitCase{"EmptyQuotesAreNoEntry", "cobalt\n\"\"\nfrisky", V{"cobalt", "frisky"}},
        SplitCase{"AccentedLetters", "éclair\nnaïve,übrige\r\n", V{"éclair", "naïve", "übrige"}},
        SplitCase{"LetterCaseKept", "Cobalt\nCOBALT\ncobalt", V{"Cobalt", "COBALT", "cobalt"}},
        SplitCase{"EmptyFile", "", V{}}, SplitCase{"OnlyByteOrderMark", "\xEF\xBB\xBF", V{}},
        SplitCase{"OnlyLineEndsAndCommas", "\r\n\n,,\r\n", V{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryReader, AWindowsMadeFileReadsLikeItsUnixTwin) {
    const std::string unix = "cobalt\nfrisky,mellow\n\n  lowest \n\"zither\"\néclair\n";
    std::string windows = "\xEF\xBB\xBF";
    for (char c : unix) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Split(windows), Split(unix));
}

TEST(EntryReader, AnAccentedWordIsSixLettersNotItsBytes) {
    const auto entries = SplitEntries("éclair\nåländs\n", kNoLimit);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].size(), 6u);
    EXPECT_EQ(entries[1].size(), 6u);
    EXPECT_EQ(U8(Letter(entries[1], 3)), "ä");
}

TEST(EntryReader, KeepsOnlyTheFirstEntriesUpToTheLimit) {
    EXPECT_EQ(Split("cobalt\nfrisky,mellow\nlowest", 2), (V{"cobalt", "frisky"}));
    EXPECT_EQ(Split("cobalt\n\n\nfrisky\nmellow", 2), (V{"cobalt", "frisky"}));
    EXPECT_EQ(Split("cobalt", 0), V{});
}

TEST(ReadLexicon, ReadsTheFileInFileOrder) {
    WordListFolder folder;
    folder.WriteBytes(
        "\xEF\xBB\xBF"
        "mellow\r\ncobalt,frisky\r\n");
    std::vector<std::string> read;
    for (const Text& entry : ReadLexicon(folder.LexiconPath(), kNoLimit)) read.push_back(U8(entry));
    EXPECT_EQ(read, (V{"mellow", "cobalt", "frisky"}));
}

TEST(ReadLexicon, EntriesBeyondTheLimitAreIgnored) {
    WordListFolder folder;
    std::vector<std::string> lines;
    for (int i = 1; i <= 32770; ++i) lines.push_back("w" + std::to_string(i));
    folder.Write(lines);
    const auto entries = ReadLexicon(folder.LexiconPath(), 32767);
    ASSERT_EQ(entries.size(), 32767u);
    EXPECT_EQ(U8(entries.front()), "w1");
    EXPECT_EQ(U8(entries.back()), "w32767");
}

TEST(ReadLexicon, AMissingOrUnreadableFileIsAnError) {
    WordListFolder folder;
    EXPECT_THROW(ReadLexicon(folder.LexiconPath(), kNoLimit), LexiconError);
    std::filesystem::create_directory(folder.LexiconPath());
    EXPECT_THROW(ReadLexicon(folder.LexiconPath(), kNoLimit), LexiconError);
}

TEST(ReadLexicon, AnEmptyFileHasNoEntries) {
    WordListFolder folder;
    folder.WriteBytes("");
    EXPECT_TRUE(ReadLexicon(folder.LexiconPath(), kNoLimit).empty());
}

#ifndef _WIN32
TEST(FixedLexiconPath, IsTheShareFolderBesideTheProgramsFolder) {
    EXPECT_EQ(FixedLexiconPath("/opt/worvane/bin"),
              std::filesystem::path("/opt/worvane/share/worvane/Lexicon.txt"));
    EXPECT_EQ(FixedLexiconPath("/home/ann/build/bin/"),
              std::filesystem::path("/home/ann/build/share/worvane/Lexicon.txt"));
}
#else
TEST(FixedLexiconPath, IsTheRootOfDriveC) {
    EXPECT_EQ(FixedLexiconPath("D:\\Games\\Worvane"), std::filesystem::path(L"C:\\Lexicon.txt"));
}
#endif

}  // namespace
}  // namespace worvane
