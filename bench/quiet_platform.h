// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// quiet_platform.h: a Platform for the benchmarks that answers every box at once and draws from
// the game's own random source.
#pragma once

#include <stdexcept>

#include "port/seeded_platform.h"

namespace worvane::bench {

class QuietPlatform : public SeededPlatform {
  public:
    Answer MessageBox(const Text&, Buttons buttons, const Text&) override {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    void DoEvents() override {}
    [[noreturn]] void EndProgram() override { throw std::runtime_error("the program ended"); }
    double SecondsSinceMidnight() override { return 0; }
};

}  // namespace worvane::bench
