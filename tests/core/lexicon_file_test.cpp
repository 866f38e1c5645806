// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// lexicon_file_test.cpp: how the word list's text is split into entries, and reading the file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "case_names.h"
#include "game_view.h"
#include "lexicon/entries.h"
#include "lexicon/file.h"
#include "lexicon/fixed_path.h"
#include "scratch_folder.h"
#include "settled_file.h"
#include "word_list_folder.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#endif

namespace worvane {
namespace {

using test::PrintTo;
using test::SettleFile;
using test::U8;
using test::WordListFolder;

constexpr EntryLimits kNoLimit{};

std::vector<std::string> Texts(const LexiconEntries& entries) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < entries.size(); ++i) out.push_back(U8(entries.Entry(i)));
    return out;
}

std::vector<std::string> Split(std::string_view bytes, EntryLimits limits = kNoLimit) {
    return Texts(SplitEntries(bytes, limits));
}

// The same bytes handed to the reader a few at a time, as reads of a file may deliver them.
std::vector<std::string> SplitInPieces(std::string_view bytes, std::size_t piece,
                                       EntryLimits limits = kNoLimit) {
    LexiconEntries entries;
    EntryReader reader(entries, limits);
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        if (!reader.Feed(bytes.substr(at, piece)))
            break;
    }
    reader.Finish();
    return Texts(entries);
}

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> entries;
};

class EntryReaderCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(EntryReaderCases, SplitsTheFileIntoEntries) {
    EXPECT_EQ(Split(GetParam().bytes), GetParam().entries);
}

// An entry, a line end or a byte-order mark split between two reads reads as a whole one.
TEST_P(EntryReaderCases, ReadsTheSameWhateverPiecesTheBytesArriveIn) {
    for (std::size_t piece : {1u, 2u, 3u, 5u, 17u, 100u}) {
        EXPECT_EQ(SplitInPieces(GetParam().bytes, piece), GetParam().entries)
            << "pieces of " << piece;
    }
}

using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Files, EntryReaderCases,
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
        // Entries far apart in the file, with lines no entry between them.
        SplitCase{"EntriesFarApart",
                  "cobalt\n" + std::string(500, 'q') + "\nfrisky\n" + std::string(300, ' ') +
                      ",mellow\n" + std::string(100, 'q') + "\n",
                  V{"cobalt", "frisky", "mellow"}},
        // Entries longer than a glance, each kind of separator after another, so that each is
        // searched for beyond the next separator of another kind.
        SplitCase{
            "LongEntriesBetweenEveryKindOfSeparator",
            std::string(9, 'a') + "," + std::string(20, 'b') + "\r" + std::string(30, 'c') + "\n" +
                std::string(10, 'd') + "\r\n" + std::string(73, 'x') + "," + std::string(72, 'f') +
                "\n" + std::string(12, 'g') + "\r" + std::string(16, 'h'),
            V{std::string(9, 'a'), std::string(20, 'b'), std::string(30, 'c'), std::string(10, 'd'),
              std::string(72, 'f'), std::string(12, 'g'), std::string(16, 'h')}},
        SplitCase{"EmptyFile", "", V{}}, SplitCase{"OnlyByteOrderMark", "\xEF\xBB\xBF", V{}},
        SplitCase{"OnlyLineEndsAndCommas", "\r\n\n,,\r\n", V{}}),
    test::CaseName());

TEST(EntryReader, AWindowsMadeFileReadsLikeItsUnixTwin) {
    const std::string unix = "cobalt\nfrisky,mellow\n\n  lowest \n\"zither\"\néclair\n";
    std::string windows = "\xEF\xBB\xBF";
    for (char c : unix) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Split(windows), Split(unix));
}

TEST(EntryReader, AnAccentedWordIsSixLettersNotItsBytes) {
    const auto entries = SplitEntries("éclair\nåländs\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.encoding(), Encoding::Utf8);
    EXPECT_EQ(entries.Entry(0).size(), 6u);
    EXPECT_EQ(entries.Entry(1).size(), 6u);
    EXPECT_EQ(U8(Letter(entries.Entry(1), 3)), "ä");
}

// A list saved on Windows holds é as the single byte E9, which is not UTF-8.
TEST(EntryReader, AListThatIsNotUtf8IsReadAsWindows1252) {
    const auto entries = SplitEntries(
        "caf\xE9"
        "es\nna\xEFve\r\n\x80uros,\x9C"
        "uvre\n");
    EXPECT_EQ(entries.encoding(), Encoding::Windows1252);
    EXPECT_EQ(Texts(entries), (V{"cafées", "naïve", "€uros", "œuvre"}));
    EXPECT_EQ(entries.Entry(0).size(), 6u);
}

// The whole list is read one way: one stray byte makes every entry Windows-1252, even one that
// would have been UTF-8 on its own.
TEST(EntryReader, OneByteThatIsNotUtf8DecidesForTheWholeList) {
    const auto entries = SplitEntries(
        "\xC3\xA9"
        "clair\ncaf\xE9"
        "es\n");
    EXPECT_EQ(entries.encoding(), Encoding::Windows1252);
    EXPECT_EQ(Texts(entries), (V{"Ã©clair", "cafées"}));
}

// FC does not lead a UTF-8 sequence, so a list whose only high bytes follow it is Windows-1252,
// and its word is six letters that the list is found to hold.
TEST(EntryReader, ALeadByteOfAnOldLongFormIsWindows1252) {
    const auto entries = SplitEntries(
        "\xFC\x8A\x9A\x8C"
        "ab\n");
    EXPECT_EQ(entries.encoding(), Encoding::Windows1252);
    EXPECT_EQ(Texts(entries), V{"üŠšŒab"});
    EXPECT_TRUE(entries.Contains(U"üŠšŒab"));
}

// Only what the game keeps decides: a stray byte in a line too long to be an entry, or past
// the last entry counted, leaves a UTF-8 list UTF-8.
TEST(EntryReader, BytesTheGameDoesNotKeepDoNotDecideTheEncoding) {
    // append, not a literal + a string: GCC 12 warns falsely (-Wrestrict) on the latter at -O2.
    const std::string tooLong = std::string("\xE9").append(100, 'x');
    EXPECT_EQ(SplitEntries("éclair\n" + tooLong + "\n").encoding(), Encoding::Utf8);
    EXPECT_EQ(SplitEntries("éclair\ncaf\xE9"
                           "es\n",
                           {.maxEntries = 1})
                  .encoding(),
              Encoding::Utf8);
}

TEST(EntryReader, KeepsOnlyTheFirstEntriesUpToTheLimit) {
    EXPECT_EQ(Split("cobalt\nfrisky,mellow\nlowest", {.maxEntries = 2}), (V{"cobalt", "frisky"}));
    EXPECT_EQ(Split("cobalt\n\n\nfrisky\nmellow", {.maxEntries = 2}), (V{"cobalt", "frisky"}));
    EXPECT_EQ(Split("cobalt", {.maxEntries = 0}), V{});
}

// Once the last entry counted is complete the reader asks for nothing more, so the file is
// not read past it.
TEST(EntryReader, WantsNoMoreBytesOnceTheLastEntryCountedIsComplete) {
    LexiconEntries entries;
    EntryReader reader(entries, {.maxEntries = 2});
    EXPECT_TRUE(reader.Feed("cobalt\nfris"));
    EXPECT_TRUE(reader.Feed("ky"));
    EXPECT_FALSE(reader.Feed("\nmellow\n"));
    EXPECT_FALSE(reader.Feed("lowest\n"));
    reader.Finish();
    EXPECT_EQ(Texts(entries), (V{"cobalt", "frisky"}));
}

std::string Repeat(std::string_view bytes, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += bytes;
    return out;
}

struct LongEntryCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> entries;
};

class TooLongEntry : public ::testing::TestWithParam<LongEntryCase> {};

// With room for six bytes: a longer line is no entry, whatever blanks and quotes surround it.
TEST_P(TooLongEntry, IsNoEntryAndTheNextOneIsRead) {
    const EntryLimits six{.maxEntryBytes = 6};
    EXPECT_EQ(Split(GetParam().bytes, six), GetParam().entries);
    for (std::size_t piece : {1u, 4u}) {
        EXPECT_EQ(SplitInPieces(GetParam().bytes, piece, six), GetParam().entries)
            << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TooLongEntry,
    ::testing::Values(
        LongEntryCase{"SevenLetters", "cobalts\nfrisky", V{"frisky"}},
        LongEntryCase{"SixLettersExactly", "cobalt\nfrisky", V{"cobalt", "frisky"}},
        LongEntryCase{"TrailingBlanksAreNotCounted", "cobalt" + std::string(500, ' ') + "\nfrisky",
                      V{"cobalt", "frisky"}},
        LongEntryCase{"LeadingBlanksAreNotCounted", std::string(500, '\t') + "cobalt,frisky",
                      V{"cobalt", "frisky"}},
        LongEntryCase{"QuotesAreNotCounted", "\"cobalt\"\nfrisky", V{"cobalt", "frisky"}},
        LongEntryCase{"QuotesAroundSevenLetters", "\"cobalts\"\nfrisky", V{"frisky"}},
        LongEntryCase{"BlanksInsideAreCounted", "co  balt\nfrisky", V{"frisky"}},
        LongEntryCase{"AWordAfterManyBlanks", "cob" + std::string(500, ' ') + "alt\nfrisky",
                      V{"frisky"}},
        LongEntryCase{"AccentedLettersCountTheirBytes", "éclair\nécrin", V{"écrin"}},
        LongEntryCase{"AMegabyteLine", std::string(1'000'000, 'q') + "\r\nfrisky,mellow",
                      V{"frisky", "mellow"}},
        LongEntryCase{"LastLineTooLong", "frisky\nmellows", V{"frisky"}},
        // Long runs of blanks, of every kind, are passed in blocks: a letter a few blocks in,
        // and the blanks after it, are still found.
        LongEntryCase{"EveryKindOfBlankAround",
                      Repeat(" \t\v\f", 40) + "cobalt" + Repeat("\f\v\t ", 40) + "\nfrisky",
                      V{"cobalt", "frisky"}},
        LongEntryCase{"ALetterBlocksIntoBlanks",
                      std::string(129, ' ') + "q" + std::string(129, '\t') + ",frisky",
                      V{"q", "frisky"}},
        LongEntryCase{"ALetterBlocksBeforeTheLineEnd",
                      "cobalt\n" + std::string(190, ' ') + "z" + std::string(3, ' ') + "\n",
                      V{"cobalt", "z"}}),
    test::CaseName());

// No letter takes more than four bytes, so the entries the board could ever hold are kept.
TEST(TooLongEntry, EighteenLettersOfFourBytesAreStillAnEntry) {
    std::string longest;
    for (int i = 0; i < 18; ++i) longest += "𝄞";
    ASSERT_EQ(longest.size(), 72u);
    const auto entries = SplitEntries(longest + "\n" + longest + "x\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.Entry(0).size(), 18u);
}

TEST(LookUp, FindsOnlyAnEntryThatIsTheWordExactly) {
    const auto entries = SplitEntries("cobalt\nFrisky\n  mellow \néclair\ncobalts\n");
    for (const char* word : {"cobalt", "Frisky", "mellow", "éclair"}) {
        EXPECT_TRUE(entries.Contains(FromUtf8(word))) << word;
    }
    for (const char* word : {"frisky", "cobal", "obalt", "eclair", "lowest", ""}) {
        EXPECT_FALSE(entries.Contains(FromUtf8(word))) << word;
    }
}

// A word with a letter that Windows-1252 has no byte for cannot be in such a list.
TEST(LookUp, AWindows1252ListHoldsItsOwnLettersOnly) {
    const auto entries = SplitEntries(
        "caf\xE9"
        "es\n\x80uros\n");
    EXPECT_TRUE(entries.Contains(U"cafées"));
    EXPECT_TRUE(entries.Contains(U"€uros"));
    EXPECT_FALSE(entries.Contains(U"日本語の単語"));
}

LexiconEntries Read(const std::filesystem::path& path) {
    LexiconFile file(path);
    return file.ReadAfresh();
}

TEST(ReadLexicon, ReadsTheFileInFileOrder) {
    WordListFolder folder;
    folder.WriteBytes(
        "\xEF\xBB\xBF"
        "mellow\r\ncobalt,frisky\r\n");
    EXPECT_EQ(Texts(Read(folder.LexiconPath())), (V{"mellow", "cobalt", "frisky"}));
}

// More than one buffer's worth of bytes, and entries cut between two reads of the file.
TEST(ReadLexicon, ReadsALongFileWhole) {
    WordListFolder folder;
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; i < 30000; ++i) {
        lines.push_back(" \"w" + std::to_string(i * 7919) + "\" ");
        bytes += lines.back() + (i % 3 == 0 ? ",\t" : "\r\n");
    }
    bytes += std::string(600'000, ' ') + "last" + std::string(600'000, '\t');
    folder.WriteBytes(bytes);
    const LexiconEntries entries = Read(folder.LexiconPath());
    ASSERT_EQ(entries.size(), 30001u);
    for (int i = 0; i < 30000; ++i)
        ASSERT_EQ(U8(entries.Entry(static_cast<std::size_t>(i))),
                  std::string("w").append(std::to_string(i * 7919)));
    EXPECT_EQ(U8(entries.Entry(30000)), "last");
}

TEST(ReadLexicon, EntriesBeyondTheLimitAreIgnored) {
    WordListFolder folder;
    std::vector<std::string> lines;
    for (int i = 1; i <= 32770; ++i) lines.push_back(std::string("w").append(std::to_string(i)));
    folder.Write(lines);
    const LexiconEntries entries = Read(folder.LexiconPath());
    ASSERT_EQ(entries.size(), 32767u);
    EXPECT_EQ(U8(entries.Entry(0)), "w1");
    EXPECT_EQ(U8(entries.Entry(32766)), "w32767");
}

LexiconError::Cause CauseOfReading(const std::filesystem::path& path) {
    try {
        Read(path);
    } catch (const LexiconError& error) {
        return error.cause();
    }
    ADD_FAILURE() << path << " was read";
    return LexiconError::Cause::PastTheEnd;
}

TEST(ReadLexicon, AMissingFileOrAFolderInItsPlaceIsMissing) {
    WordListFolder folder;
    EXPECT_EQ(CauseOfReading(folder.LexiconPath()), LexiconError::Cause::Missing);
    EXPECT_EQ(CauseOfReading(folder.LexiconPath() / "below"), LexiconError::Cause::Missing);
    std::filesystem::create_directory(folder.LexiconPath());
    EXPECT_EQ(CauseOfReading(folder.LexiconPath()), LexiconError::Cause::Missing);
}

#ifndef _WIN32
struct SpecialFileCase {
    const char* name;
    // Puts something that is not a regular file at path.
    void (*make)(const std::filesystem::path& path);
};

class NotARegularFile : public ::testing::TestWithParam<SpecialFileCase> {};

// Opened, it is judged by what was opened, at once: a FIFO without a writer does not keep the
// game waiting.
TEST_P(NotARegularFile, IsTheMissingList) {
    WordListFolder folder;
    GetParam().make(folder.LexiconPath());
    EXPECT_EQ(CauseOfReading(folder.LexiconPath()), LexiconError::Cause::Missing);
}

INSTANTIATE_TEST_SUITE_P(
    Places, NotARegularFile,
    ::testing::Values(SpecialFileCase{"Fifo",
                                      [](const std::filesystem::path& p) {
                                          ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0)
                                              << std::strerror(errno);
                                      }},
                      SpecialFileCase{"LinkToADevice",
                                      [](const std::filesystem::path& p) {
                                          std::filesystem::create_symlink("/dev/null", p);
                                      }},
                      SpecialFileCase{"LinkToAFolder",
                                      [](const std::filesystem::path& p) {
                                          std::filesystem::create_symlink(p.parent_path(), p);
                                      }}),
    test::CaseName());

// A FIFO and a file take turns at the list's place while the list is read again and again:
// every read gives the file's entries or the missing list, and none waits for a writer. Run in
// a child process, so that a read that blocks is seen as one instead of hanging the test.
TEST(ReadLexicon, NoReadWaitsWhileAFifoAndAFileTakeTurnsAtItsPlace) {
    WordListFolder folder;
    const auto fifo = folder.Folder() / "fifo";
    const auto file = folder.Folder() / "file";
    const auto link = folder.Folder() / "link";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(file) << "cobalt\n";
    std::filesystem::create_symlink(file, folder.LexiconPath());

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atomic<bool> done = false;
        std::thread swapper([&] {
            for (bool toFifo = true; !done; toFifo = !toFifo) {
                ::unlink(link.c_str());
                if (::symlink((toFifo ? fifo : file).c_str(), link.c_str()) == 0)
                    ::rename(link.c_str(), folder.LexiconPath().c_str());
            }
        });
        int status = 0;
        int fifos = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (int read = 0; read < 20000 && std::chrono::steady_clock::now() < until; ++read) {
            try {
                if (Texts(Read(folder.LexiconPath())) != V{"cobalt"})
                    status = 1;
            } catch (const LexiconError& error) {
                if (error.cause() != LexiconError::Cause::Missing)
                    status = 1;
                ++fifos;
            }
        }
        done = true;
        swapper.join();
        ::_exit(fifos == 0 ? 2 : status);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "a read of the list waited for a writer of the FIFO";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "no read met the FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a read gave something else than the file or the FIFO";
}
#endif

TEST(ReadLexicon, AnEmptyFileHasNoEntries) {
    WordListFolder folder;
    folder.WriteBytes("");
    EXPECT_TRUE(Read(folder.LexiconPath()).empty());
}

class LookUpInTheFile : public ::testing::Test {
  protected:
    WordListFolder folder;
    LexiconFile file{folder.LexiconPath()};

    void SetUp() override {
        folder.WriteBytes("cobalt\nfrisky\n");
        SettleFile(folder.LexiconPath(), 0);
        ASSERT_TRUE(file.Contains(U"frisky"));
    }
};

TEST_F(LookUpInTheFile, AnswersOnlyForTheEntriesExactly) {
    EXPECT_TRUE(file.Contains(U"cobalt"));
    EXPECT_TRUE(file.Contains(U"frisky"));
    EXPECT_FALSE(file.Contains(U"mellow"));
    EXPECT_FALSE(file.Contains(U"Cobalt"));
}

struct ChangeCase {
    const char* name;
    void (*change)(const WordListFolder&);
};

class ChangedFile : public LookUpInTheFile, public ::testing::WithParamInterface<ChangeCase> {};

// Any change is seen at the next look-up, even one that keeps the file's size, time or both.
TEST_P(ChangedFile, IsJudgedAsItIsNow) {
    GetParam().change(folder);
    EXPECT_TRUE(file.Contains(U"mellow"));
    EXPECT_FALSE(file.Contains(U"frisky"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedFile,
    ::testing::Values(
        ChangeCase{"SameSizeNewTime",
                   [](const WordListFolder& f) {
                       f.WriteBytes("cobalt\nmellow\n");
                       SettleFile(f.LexiconPath(), 5);
                   }},
        ChangeCase{"SameSizeSameTime",
                   [](const WordListFolder& f) {
                       const auto time = std::filesystem::last_write_time(f.LexiconPath());
                       f.WriteBytes("cobalt\nmellow\n");
                       std::filesystem::last_write_time(f.LexiconPath(), time);
                   }},
        ChangeCase{"NewSizeSameTime",
                   [](const WordListFolder& f) {
                       const auto time = std::filesystem::last_write_time(f.LexiconPath());
                       f.WriteBytes("cobalt\nmellow\nlowest\n");
                       std::filesystem::last_write_time(f.LexiconPath(), time);
                   }},
        // Another file put in its place, with the same size and time: only its identity differs.
        ChangeCase{"AnotherFileSameSizeAndTime",
                   [](const WordListFolder& f) {
                       const auto other = f.Folder() / "other.txt";
                       std::ofstream(other, std::ios::binary) << "cobalt\nmellow\n";
                       std::filesystem::last_write_time(
                           other, std::filesystem::last_write_time(f.LexiconPath()));
                       std::filesystem::rename(other, f.LexiconPath());
                   }}),
    test::CaseName());

TEST_F(LookUpInTheFile, ARemovedFileIsMissingAndNotAnsweredFromTheLastRead) {
    std::filesystem::remove(folder.LexiconPath());
    try {
        file.Contains(U"frisky");
        ADD_FAILURE() << "answered without the file";
    } catch (const LexiconError& error) {
        EXPECT_EQ(error.cause(), LexiconError::Cause::Missing);
    }
    EXPECT_TRUE(file.Last().empty()) << "a failed read keeps nothing";
    folder.WriteBytes("frisky\n");
    EXPECT_TRUE(file.Contains(U"frisky"));
}

#ifndef _WIN32
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build tree keeps its programs in bin/ and puts the list where they look for it, whichever
// layout the build installs.
TEST(FixedLexiconPath, FindsTheBundledListFromTheBuildTreesPrograms) {
    const std::filesystem::path path = FixedLexiconPath(WORVANE_BUILD_PROGRAM_DIR);
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_EQ(FileBytes(path), FileBytes(WORVANE_BUNDLED_LEXICON));
}

// Installed, the list is in the prefix's share folder: /opt/worvane/bin (or /usr/games for
// Debian) looks in /opt/worvane/share (/usr/share).
TEST(FixedLexiconPath, IsInTheShareFolderBesideTheProgramsFolder) {
    for (const std::string folder :
         {"/opt/worvane/bin", "/opt/worvane/bin/", "/opt/worvane/games"}) {
        const std::string path = FixedLexiconPath(folder).generic_string();
        EXPECT_EQ(path.rfind("/opt/worvane/share/", 0), 0u) << folder << " gives " << path;
        EXPECT_TRUE(path.ends_with("/worvane/Lexicon.txt")) << folder << " gives " << path;
        EXPECT_EQ(path.find(".."), std::string::npos) << folder << " gives " << path;
    }
}
#else
// The Windows stage puts the bundled list at C:\Lexicon.txt, as an installation does.
TEST(FixedLexiconPath, IsTheRootOfDriveCWhenAListIsThere) {
    ASSERT_TRUE(std::filesystem::is_regular_file(L"C:\\Lexicon.txt"));
    EXPECT_EQ(FixedLexiconPath("D:\\Games\\Worvane"), std::filesystem::path(L"C:\\Lexicon.txt"));
}
#endif

// C:\Lexicon.txt and the list beside the program, stood in for by two places in a scratch
// folder: the first where a file is there, the second where nothing or a folder is.
TEST(FixedLexiconPath, TheFixedPlaceWhenAFileIsThereElseTheOneBesideTheProgram) {
    const test::ScratchFolder scratch;
    const std::filesystem::path root = scratch.Path() / "root" / "Lexicon.txt";
    const std::filesystem::path beside = scratch.Path() / "program" / "Lexicon.txt";
    std::filesystem::create_directories(root.parent_path());
    EXPECT_EQ(FileThereOr(root, beside), beside) << "nothing at the fixed place";
    std::filesystem::create_directory(root);
    EXPECT_EQ(FileThereOr(root, beside), beside) << "a folder at the fixed place";
    std::filesystem::remove(root);
    std::ofstream(root) << "animal\n";
    EXPECT_EQ(FileThereOr(root, beside), root);
}

}  // namespace
}  // namespace worvane
