// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// script_error_test.cpp: every fault of a script ends the run with exit code 2 and one line on
// standard error that names the line at fault.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "run_script.h"

namespace worvane::script::testing {
namespace {

using worvane::test::PrintTo;

// One row of the table below: a whole script, run on its own, and the fault that must end it.
struct ErrorCase {
    const char* name;
    const char* script;
    // Counted from 1 over every line of the script, blank and comment lines too. For a fault in a
    // deferred command it is the line of the defer, not of the click during which the command ran.
    int line;
    const char* message;  // how the message after "error: line N: " starts
};

class ScriptFault : public ::testing::TestWithParam<ErrorCase> {};

// Standard output is not compared here, because rows such as "Windows line ends" run good commands
// before the faulty one.
TEST_P(ScriptFault, NamesItsLine) {
    const ErrorCase& c = GetParam();
    const RunResult run = RunText(c.script, "words/six.txt");
    EXPECT_EQ(run.exitCode, kExitScriptError);
    const std::string start = "error: line " + std::to_string(c.line) + ": " + c.message;
    EXPECT_TRUE(run.err.starts_with(start))
        << "expected to start with: " << start << "\nstderr: " << run.err;
    // This must stop the test. On an empty string find gives npos and size() - 1 wraps round to
    // the same value, so the next check would pass with nothing printed.
    ASSERT_FALSE(run.err.empty());
    // The first line break is also the last character, which shows both that the line is ended and
    // that no second one follows.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line only: " << run.err;
}

// C++ takes its own escapes out first: "a\\nb" reaches the script as a backslash and an n, while a
// plain \n ends a script line. The ranges in the index messages include both ends, so index 7 is
// the first one above Option1 (0 to 6).
const ErrorCase kErrors[] = {
    {"unknown command", "frob", 1, "unknown command \"frob\""},
    {"empty command word", "\"\" Frame1", 1, "unknown command \"\""},
    {"command names are case-sensitive", "Show Frame1", 1, "unknown command \"Show\""},
    {"unknown control", "click Nope", 1, "unknown control \"Nope\""},
    {"the window is no control to click", "click Worvane", 1, "unknown control \"Worvane\""},
    {"unknown variable", "var Nope", 1, "unknown variable \"Nope\""},
    {"the caption is no variable", "var Caption", 1, "unknown variable \"Caption\""},
    {"missing word", "click", 1, "missing word (usage: click NAME [INDEX])"},
    {"missing text of type", "type Text6 1", 1, "missing word (usage: type NAME INDEX TEXT)"},
    {"missing height", "resize 100", 1, "missing word (usage: resize W H)"},
    {"defer without a command", "defer", 1, "missing word (usage: defer COMMAND ...)"},
    {"extra word", "clock 1 2", 1, "extra word \"2\" (usage: clock SECONDS)"},
    {"extra word after a quoted text", "type Text6 1 \"a b\" c", 1, "extra word \"c\""},
    {"bad number", "clock noon", 1, "bad number \"noon\""},
    {"infinity is no number", "resize inf 100", 1, "bad number \"inf\""},
    {"bad index", "click Option1 x", 1, "bad index \"x\""},
    {"fractional index", "show Text1 1.5", 1, "bad index \"1.5\""},
    {"control index above the array", "click Option1 7", 1, "index 7 outside Option1 (0 to 6)"},
    {"control index below the array", "show Text1 0", 1, "index 0 outside Text1 (1 to 6)"},
    {"variable index above the array", "var HiddenWords 4", 1,
     "index 4 outside HiddenWords (0 to 3)"},
    {"negative variable index", "var Candidates -1", 1, "index -1 outside Candidates (0 to 1999)"},
    {"control array without index", "click Text1", 1, "Text1 is a control array: give an INDEX"},
    {"index on a single control", "show Frame1 1", 1, "Frame1 is not a control array"},
    {"index on the window", "show Worvane 1", 1, "Worvane is not a control array"},
    {"index on a scalar variable", "var Level 1", 1, "Level is not an array"},
    {"unterminated quote", "type Text6 1 \"ab", 1, "unterminated quote"},
    {"quote ending in a backslash", "type Text6 1 \"ab\\", 1, "unterminated quote"},
    {"unknown escape", "type Text6 1 \"a\\nb\"", 1, "unknown escape \\n"},
    {"quote inside a word", "type Text6 1 ab\"c", 1, "a quote inside a word"},
    {"word after a closing quote", "type Text6 1 \"ab\"c", 1, "a closing quote must end its word"},
    {"rnd of 1", "rnd 0.5 1", 1, "rnd takes numbers in [0, 1), not 1"},
    {"negative rnd", "rnd -0.25", 1, "rnd takes numbers in [0, 1), not -0.25"},
    {"clock at midnight's end", "clock 86400", 1, "clock takes seconds in [0, 86400), not 86400"},
    {"negative clock", "clock -1", 1, "clock takes seconds in [0, 86400), not -1"},
    {"answer other than Yes or No", "answer Yes yes", 1, "answer takes Yes or No, not \"yes\""},
    {"type into a locked box", "type Text1 1 a", 1,
     "Text1(1) is locked: the player cannot type into it"},
    {"type into an option button", "type Option1 1 a", 1, "Option1(1) is not a text box"},
    {"type into a single control", "type Text9 1 a", 1, "Text9 is not a control array"},
    {"set another control", "set Frame1 1", 1, "only Check1 can be set, not \"Frame1\""},
    {"set Check1 to something else", "set Check1 2", 1, "set Check1 takes 0 or 1, not \"2\""},
    {"negative window size", "resize -1 100", 1, "a window size cannot be negative"},
    {"blank and comment lines count", "# a comment\n\n   \nshow Frame1\nfrob", 5,
     "unknown command \"frob\""},
    {"Windows line ends", "show Frame1\r\nfrob\r\n", 2, "unknown command \"frob\""},
    {"deferred command never run", "show Frame1\ndefer show Frame1\nclick Option1 2\n", 2,
     "the deferred command never ran"},
    {"first of several deferred never run", "defer var Level\ndefer var Level\n", 1,
     "the deferred command never ran"},
    {"a deferred fault names the defer line",
     "click Option1 1\ndefer show Frame1\ndefer click Nope\nclick Command1\n", 3,
     "unknown control \"Nope\""},
    {"deferred fault after the set-up's events",
     "click Option1 1\ndefer frob\nclick Command1\nshow Worvane\n", 2, "unknown command \"frob\""},
};

INSTANTIATE_TEST_SUITE_P(Table, ScriptFault, ::testing::ValuesIn(kErrors),
                         worvane::test::CaseName());

// The same command stands before and after the fault, so a single "Level = 0" shows that the
// earlier output is kept and that the later line never ran.
TEST(ScriptErrors, StopTheRunAfterWhatCameBefore) {
    const RunResult run = RunText("var Level\nclick Option1 2\nfrob\nvar Level\n", "words/six.txt");
    EXPECT_EQ(run.exitCode, kExitScriptError);
    EXPECT_EQ(run.out, "Level = 0\n");
}

TEST(ScriptErrors, InsideAHandlerStopItThere) {
    // The deferred fault runs inside the set-up's pending events, before the caption is set and
    // before anything is drawn; the set-up goes no further.
    const RunResult run = RunText(
        "click Option1 1\ndefer show Worvane\ndefer frob\ndefer show Worvane\n"
        "click Command1\n",
        "words/six.txt");
    EXPECT_EQ(run.exitCode, kExitScriptError);
    // Only the first deferred show printed. The one queued behind the fault would have added a
    // second line, and a finished set-up would have changed the caption.
    EXPECT_EQ(run.out, "Worvane caption=\"Worvane\" width=9960 height=7484\n");
    EXPECT_EQ(run.err.rfind("error: line 3: unknown command \"frob\"", 0), 0u) << run.err;
}

// Give-ins deferred behind "Pass", each answering Yes twice. Give-in k stands on line 2k + 1.
std::string DeferredGiveIns(int count) {
    std::string script = "click Option1 1\nclick Command1\n";
    // Only the click is deferred. The answer line runs as soon as it is read, so all the answers
    // are queued before "Pass" is clicked, and a give-in that did take effect would print its
    // questions instead of failing for want of an answer.
    for (int k = 1; k <= count; ++k) script += "defer click Command10\nanswer Yes Yes\n";
    return script + "click Command13\n";
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Such a chain once nested, each give-in inside the set-up the one before it started, until the
// driver's limit stopped it. A give-in queued while the go ends does nothing, so a chain a
// hundred times the limit runs flat inside "Pass" and the script ends normally.
TEST(DeferNesting, GiveInsQueuedWhileTheGoEndsRunFlat) {
    const RunResult run = RunText(DeferredGiveIns(100 * kMaxDeferNesting), "words/six.txt");
    // This also shows that the whole chain was run, since a deferred command left over at the end
    // of the script is a fault of its own.
    EXPECT_EQ(run.exitCode, kExitDone) << run.err;
    EXPECT_EQ(run.err, "");
    // An answered question is printed as a message box, so finding neither text means that no
    // give-in got as far as asking. The answers left in the queue are no fault.
    EXPECT_EQ(Count(run.out, "Do You Resign?"), 0);
    EXPECT_EQ(Count(run.out, "Play Again?"), 0);
}

}  // namespace
}  // namespace worvane::script::testing
