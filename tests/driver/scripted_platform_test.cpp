// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scripted_platform_test.cpp: the driver's platform port: queued numbers before the generator,
// and message boxes with their queued answers.
#include <gtest/gtest.h>

#include <sstream>

#include "port/random_source.h"
#include "script/script_error.h"
#include "script/scripted_platform.h"

namespace worvane::script {
namespace {

TEST(ScriptedPlatform, QueuedNumbersComeFirstThenTheReseededGenerator) {
    std::ostringstream out;
    ScriptedPlatform platform(out);
    platform.QueueRandom(0.25);
    platform.QueueRandom(0);
    // A reseed does not drop numbers already queued.
    platform.Reseed(3952.5);
    EXPECT_EQ(platform.Random(), 0.25);
    EXPECT_EQ(platform.Random(), 0.0);

    RandomSource expected(3952.5);
    EXPECT_EQ(platform.Random(), expected.Next());
    EXPECT_EQ(platform.Random(), expected.Next());

    platform.QueueRandom(0.5);
    EXPECT_EQ(platform.Random(), 0.5);
    EXPECT_EQ(platform.Random(), expected.Next());
}

TEST(ScriptedPlatform, MessageBoxesArePrintedAndQuestionsTakeQueuedAnswers) {
    std::ostringstream out;
    ScriptedPlatform platform(out);
    platform.QueueAnswer(Answer::No);
    platform.QueueAnswer(Answer::Yes);
    // An OK box needs no answer and leaves the queue alone.
    EXPECT_EQ(platform.MessageBox(U"Letters Jumbled", Buttons::Ok, U"Worvane"), Answer::Ok);
    EXPECT_EQ(platform.MessageBox(U"Again?", Buttons::YesNo, U"Play Again"), Answer::No);
    EXPECT_EQ(platform.MessageBox(U"Sure?", Buttons::YesNo, U"Worvane"), Answer::Yes);
    EXPECT_EQ(out.str(),
              "msgbox title=\"Worvane\" text=\"Letters Jumbled\" buttons=OK\n"
              "msgbox title=\"Play Again\" text=\"Again?\" buttons=YesNo answer=No\n"
              "msgbox title=\"Worvane\" text=\"Sure?\" buttons=YesNo answer=Yes\n");
}

TEST(ScriptedPlatform, QuestionWithoutAnswerIsAScriptFault) {
    std::ostringstream out;
    ScriptedPlatform platform(out);
    try {
        platform.MessageBox(U"Play Again", Buttons::YesNo, U"Worvane");
        FAIL() << "a question without an answer must not return";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.Message().rfind("the question \"Play Again\" found no answer queued", 0), 0u)
            << e.Message();
    }
    EXPECT_EQ(out.str(), "") << "an unanswered question prints no msgbox line";
}

}  // namespace
}  // namespace worvane::script
