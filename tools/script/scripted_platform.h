// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// scripted_platform.h: the platform port the driver gives the game: scripted numbers, answers,
// clock and event loop.
#pragma once

#include <deque>
#include <functional>
#include <ostream>

#include "port/platform.h"
#include "port/random_source.h"

namespace worvane::script {

// Thrown when the game ends the program; the driver's loop catches it and stops.
struct ProgramEnded {};

class ScriptedPlatform final : public Platform {
  public:
    // Message boxes are printed to transcript as they are shown.
    explicit ScriptedPlatform(std::ostream& transcript);

    void QueueRandom(double u) { randoms_.push_back(u); }
    void QueueAnswer(Answer answer) { answers_.push_back(answer); }
    void SetClock(double seconds) { clock_ = seconds; }
    // What letting pending events run does; nothing until it is set.
    void SetPendingEvents(std::function<void()> run) { pendingEvents_ = std::move(run); }

    // Prints the box; a question takes the next queued answer and throws ScriptError when there
    // is none.
    Answer MessageBox(const Text& text, Buttons buttons, const Text& title) override;
    void DoEvents() override;
    [[noreturn]] void EndProgram() override;
    // The queued numbers first, then the game's own generator.
    double Random() override;
    void Reseed(double seed) override;
    double SecondsSinceMidnight() override { return clock_; }

  private:
    std::ostream& transcript_;
    std::deque<double> randoms_;
    std::deque<Answer> answers_;
    double clock_ = 0;
    RandomSource generator_;
    std::function<void()> pendingEvents_;
};

}  // namespace worvane::script
