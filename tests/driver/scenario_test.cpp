// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scenario_test.cpp: every scenarios/NAME.script must print exactly NAME.transcript.
//
// The first line names the word list: "# lexicon: words/six.txt". A scenario that ends in a
// script error has a NAME.stderr with the expected error output and must exit with 2; every
// other scenario must exit with 0 and print nothing on standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_script.h"

namespace worvane::script::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLexiconTag = "# lexicon: ";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().extension() == ".script")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, PrintsItsTranscript) {
    const std::string name = GetParam();
    const std::string script = ReadFile(name + ".script");
    ASSERT_TRUE(script.starts_with(kLexiconTag))
        << name << ".script must start with \"" << kLexiconTag << "PATH\"";
    const auto lineEnd = script.find('\n');
    const std::string lexicon = script.substr(kLexiconTag.size(), lineEnd - kLexiconTag.size());
    ASSERT_TRUE(fs::exists(name + ".transcript")) << name << ".transcript is missing";

    const RunResult run = RunText(script, lexicon);

    EXPECT_EQ(run.out, ReadFile(name + ".transcript"));
    if (fs::exists(name + ".stderr")) {
        EXPECT_EQ(run.exitCode, kExitScriptError);
        EXPECT_EQ(run.err, ReadFile(name + ".stderr"));
    } else {
        EXPECT_EQ(run.exitCode, kExitDone);
        EXPECT_EQ(run.err, "");
    }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Scenario, ::testing::ValuesIn(ScenarioNames()), TestName);

}  // namespace
}  // namespace worvane::script::testing
