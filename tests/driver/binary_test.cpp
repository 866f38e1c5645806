// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// binary_test.cpp: the built worvane-script program, run as a user runs it: arguments, standard
// input, standard output, standard error and exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scratch_folder.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program from the scenarios folder (the tests' working directory); its input and
// output pass through files in a fresh folder that goes away afterwards.
ProgramRun RunProgram(const std::string& arguments, const std::string& input) {
    const worvane::test::ScratchFolder folder;
    const fs::path in = folder.Path() / "in.script";
    const fs::path out = folder.Path() / "out.txt";
    const fs::path err = folder.Path() / "err.txt";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = "\"" + std::string(WORVANE_SCRIPT_EXE) + "\" " + arguments +
                                " < \"" + in.string() + "\" > \"" + out.string() + "\" 2> \"" +
                                err.string() + "\"";
    ProgramRun run;
    const int raw = std::system(command.c_str());
#ifdef _WIN32
    run.status = raw;
#else
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

TEST(Program, PlaysTheReadmeExampleWithAGivenWordList) {
    const ProgramRun run = RunProgram("--lexicon words/three.txt",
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

TEST(Program, FindsTheBundledWordListWithoutLexicon) {
    const ProgramRun run = RunProgram("", "click Option1 1\nclick Command1\nshow Frame2\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "Frame2 text=\"The Words (Buy Letters)\" enabled=1 visible=1 left=3960 top=1920 "
              "width=3615 height=4935\n")
        << "the set-up must have read the list beside the program";
    EXPECT_EQ(run.err, "");
}

TEST(Program, EndsWithZeroWhenTheGameEndsTheProgram) {
    const ProgramRun run =
        RunProgram("--lexicon words/missing.txt", "click Option1 1\nclick Command1\nvar Level\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "msgbox title=\"Worvane\" text=\"The file missing.txt must be in the words/ "
              "Directory (Folder)\" buttons=OK\nended\n");
}

TEST(Program, ExitsWithTwoOnAScriptError) {
    const ProgramRun run = RunProgram("--lexicon words/six.txt", "var Level\nfrob\nvar Level\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "Level = 0\n");
    EXPECT_EQ(run.err, "error: line 2: unknown command \"frob\"\n");
}

TEST(Program, RejectsABadCommandLine) {
    for (const char* arguments : {"--lexicon", "--frob", "--lexicon a --lexicon b"}) {
        const ProgramRun run = RunProgram(arguments, "");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err.rfind("error: usage: worvane-script", 0), 0u) << arguments;
    }
}

}  // namespace
