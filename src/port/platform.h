// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// platform.h: everything the game needs from outside itself, behind one small interface.
//
// Each window (Qt, Windows, the browser page) implements it with its own message boxes, event
// loop and clock; the scenario driver and the tests implement it with scripted answers and
// scripted numbers, so any game can be replayed exactly.
#pragma once

#include "base/text.h"

namespace worvane {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

class Platform {
  public:
    virtual ~Platform() = default;

    // A modal message box with no icon; returns the button pressed.
    virtual Answer MessageBox(const Text& text, Buttons buttons, const Text& title) = 0;

    // Lets the window handle the events that are pending now; a click found there runs its
    // handler to the end before this returns.
    virtual void DoEvents() = 0;

    // Ends the program at once: no further handler, message or question runs. Never returns.
    [[noreturn]] virtual void EndProgram() = 0;

    // The next number of the game's random source, uniform in [0, 1).
    virtual double Random() = 0;

    // Restarts the random source from a seed.
    virtual void Reseed(double seed) = 0;

    // Seconds since midnight, with their fraction.
    virtual double SecondsSinceMidnight() = 0;
};

}  // namespace worvane
