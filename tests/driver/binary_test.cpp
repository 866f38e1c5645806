// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// binary_test.cpp: the built worvane-script program, run as a user runs it: arguments, standard
// input, standard output, standard error and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using worvane::test::ProgramRun;

// Runs the program from the scenarios folder, the tests' working directory.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& input) {
    return worvane::test::RunProgram(WORVANE_SCRIPT_EXE, arguments, input);
}

TEST(Program, PlaysTheReadmeExampleWithAGivenWordList) {
    const ProgramRun run = RunProgram({"--lexicon", "words/three.txt"},
                                      "click Option1 2\n"
                                      "rnd 0 0.4 0.7\n"
                                      "rnd 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                      "click Command1\n"
                                      "show Text1\n");
    EXPECT_EQ(run.status, 0);
    // Entries 1, 2 and 3 (planet garden silver); the zeros deal the letters in order, so the
    // player's six are the second word's.
    EXPECT_EQ(run.out,
              "Text1(1) text=\"g\" enabled=1 visible=1 left=120 top=1200 width=495 height=525\n"
              "Text1(2) text=\"a\" enabled=1 visible=1 left=600 top=1200 width=495 height=525\n"
              "Text1(3) text=\"r\" enabled=1 visible=1 left=1080 top=1200 width=495 height=525\n"
              "Text1(4) text=\"d\" enabled=1 visible=1 left=1560 top=1200 width=495 height=525\n"
              "Text1(5) text=\"e\" enabled=1 visible=1 left=2040 top=1200 width=495 height=525\n"
              "Text1(6) text=\"n\" enabled=1 visible=1 left=2520 top=1200 width=495 height=525\n");
    EXPECT_EQ(run.err, "");
}

// Beside the program's folder, or on Windows at C:\Lexicon.txt, where scripts/test-windows puts
// the bundled list in its wine prefix.
TEST(Program, FindsTheBundledWordListWithoutLexicon) {
    const ProgramRun run = RunProgram({}, "click Option1 1\nclick Command1\nshow Frame2\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "Frame2 text=\"The Words (Buy Letters)\" enabled=1 visible=1 left=3960 top=1920 "
              "width=3615 height=4935\n")
        << "the set-up must have read the game's own list";
    EXPECT_EQ(run.err, "");
}

TEST(Program, EndsWithZeroWhenTheGameEndsTheProgram) {
    const ProgramRun run = RunProgram({"--lexicon", "words/missing.txt"},
                                      "click Option1 1\nclick Command1\nvar Level\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "msgbox title=\"Worvane\" text=\"The file missing.txt must be in the words/ "
              "Directory (Folder)\" buttons=OK\nended\n");
}

TEST(Program, ExitsWithTwoOnAScriptError) {
    const ProgramRun run =
        RunProgram({"--lexicon", "words/six.txt"}, "var Level\nfrob\nvar Level\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "Level = 0\n");
    EXPECT_EQ(run.err, "error: line 2: unknown command \"frob\"\n");
}

TEST(Program, RejectsABadCommandLine) {
    const std::vector<std::vector<std::string>> lines = {
        {"--lexicon"}, {"--frob"}, {"--lexicon", "a", "--lexicon", "b"}};
    for (const auto& arguments : lines) {
        const ProgramRun run = RunProgram(arguments, "");
        EXPECT_EQ(run.status, 2) << arguments.size() << " arguments";
        EXPECT_EQ(run.out, "") << arguments.size() << " arguments";
        EXPECT_EQ(run.err.rfind("error: usage: worvane-script", 0), 0u) << arguments.size();
    }
}

// A word list's path reaches the program exactly as given, whatever a shell would make of it;
// the missing list's message names its folder. The folders' names are ones that both systems
// allow; quotes and backslashes, which Windows does not allow in a name, are left to the
// command-line test below.
TEST(Program, TakesAPathWithShellCharactersAsItIs) {
    for (const std::string folder :
         {"words/two  words", "words/a & b; c (d) ^e !f", "words/%OS% $HOME `id` ~ 'q' #"}) {
        const ProgramRun run =
            RunProgram({"--lexicon", folder + "/missing.txt"}, "click Option1 1\nclick Command1\n");
        EXPECT_EQ(run.status, 0) << folder;
        EXPECT_EQ(run.out, "msgbox title=\"Worvane\" text=\"The file missing.txt must be in the " +
                               folder + "/ Directory (Folder)\" buttons=OK\nended\n")
            << folder;
        EXPECT_EQ(run.err, "") << folder;
    }
}

struct CommandLineCase {
    std::vector<std::string> arguments;
    std::string line;
};

// Quotes only where a blank, a quote or nothing at all needs them, and backslashes doubled only
// before a quote.
TEST(WindowsCommandLine, QuotesWhatTheRunTimeWouldSplitOtherwise) {
    const std::vector<CommandLineCase> cases = {
        {{"prog", "plain", "a\\b\\"}, "prog plain a\\b\\"},
        {{"prog", "", "two words", "tab\there"}, "prog \"\" \"two words\" \"tab\there\""},
        {{"prog", "say \"hi\""}, "prog \"say \\\"hi\\\"\""},
        {{"prog", "a\\\"b"}, "prog \"a\\\\\\\"b\""},
        {{"prog", "ends in \\"}, "prog \"ends in \\\\\""},
        {{"prog", "%OS% & | < >"}, "prog \"%OS% & | < >\""},
    };
    for (const CommandLineCase& c : cases) {
        EXPECT_EQ(worvane::test::WindowsCommandLine(c.arguments), c.line) << c.line;
#ifdef _WIN32
        // The system's own splitting gives the arguments back.
        const std::wstring wide(c.line.begin(), c.line.end());
        int count = 0;
        LPWSTR* split = CommandLineToArgvW(wide.c_str(), &count);
        ASSERT_NE(split, nullptr);
        std::vector<std::string> back;
        for (int i = 0; i < count; ++i) {
            const std::wstring argument(split[i]);
            back.emplace_back(argument.begin(), argument.end());
        }
        LocalFree(split);
        EXPECT_EQ(back, c.arguments) << c.line;
#endif
    }
}

}  // namespace
