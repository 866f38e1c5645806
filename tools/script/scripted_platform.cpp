// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scripted_platform.cpp: serving the game's requests from the script's queues.
#include "script/scripted_platform.h"

#include "script/script_error.h"
#include "script/transcript.h"

namespace worvane::script {

// Serves the game's platform calls from two queues and a callback, all filled through the header.
// Entries leave from the front, so the order of queueing is the order of use. A missing answer and
// the end of the program leave as exceptions, thrown up through the game's own handlers.
ScriptedPlatform::ScriptedPlatform(std::ostream& transcript) : transcript_(transcript) {}

Answer ScriptedPlatform::MessageBox(const Text& text, Buttons buttons, const Text& title) {
    if (buttons == Buttons::Ok) {
        transcript_ << MessageBoxLine(title, text, buttons, std::nullopt) << '\n';
        return Answer::Ok;
    }
    // Checked before printing, so an unanswered question leaves no line in the transcript.
    if (answers_.empty()) {
        throw ScriptError("the question " + Quoted(text) +
                          " found no answer queued (queue one with answer Yes|No)");
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    transcript_ << MessageBoxLine(title, text, buttons, answer) << '\n';
    return answer;
}

void ScriptedPlatform::DoEvents() {
    if (pendingEvents_)
        pendingEvents_();
}

void ScriptedPlatform::EndProgram() {
    throw ProgramEnded{};
}

double ScriptedPlatform::Random() {
    if (randoms_.empty())
        return generator_.Next();
    const double u = randoms_.front();
    randoms_.pop_front();
    return u;
}

void ScriptedPlatform::Reseed(double seed) {
    // Queued numbers stay queued and are still served before the reseeded generator.
    generator_.Reseed(seed);
}

}  // namespace worvane::script
