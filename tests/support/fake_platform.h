// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// fake_platform.h: a scripted Platform for the tests: queued random numbers, recorded messages.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "base/text.h"
#include "port/platform.h"

namespace worvane::test {

// What EndProgram throws, so a test can catch the program's end and look at the board.
struct ProgramEnded {};

// The game asked for a random number the test did not script.
class OutOfRandomNumbers : public std::logic_error {
  public:
    OutOfRandomNumbers() : std::logic_error("the game drew more random numbers than scripted") {}
};

// The game asked a question the test did not script an answer for.
class UnscriptedQuestion : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

struct ShownMessage {
    Text text;
    Buttons buttons = Buttons::Ok;
    Text title;
};

class FakePlatform : public Platform {
  public:
    // Numbers handed out by Random(), first in first out.
    std::deque<double> numbers;
    // When set, Random() asks it instead of the queue (for very long, regular scripts).
    std::function<double()> numberSource;
    // Runs before every number is handed out, e.g. to change the word list half-way.
    std::function<void()> onRandom;
    std::size_t numbersDrawn = 0;

    std::vector<ShownMessage> messages;
    // Answers for Yes/No questions, in order; a message with only OK needs none.
    std::deque<Answer> answers;
    // Runs while a message box is open, after it is recorded: the board as the player sees it.
    std::function<void(const ShownMessage&)> onMessage;

    int doEventsCount = 0;
    // Runs inside DoEvents: a click queued by the player runs here.
    std::function<void()> onDoEvents;

    std::vector<double> seeds;
    double secondsSinceMidnight = 45296.25;  // 12:34:56.25
    int endProgramCount = 0;

    void Script(std::initializer_list<double> values);
    void Script(const std::vector<double>& values);
    std::size_t NumbersLeft() const { return numbers.size(); }

    Answer MessageBox(const Text& text, Buttons buttons, const Text& title) override;
    void DoEvents() override;
    [[noreturn]] void EndProgram() override;
    double Random() override;
    void Reseed(double seed) override { seeds.push_back(seed); }
    double SecondsSinceMidnight() override { return secondsSinceMidnight; }
};

// The number that makes the word draw (floor(u * count) + 1) pick entry r of count.
double DrawEntry(int r, int count);

// The number that makes the deal (floor(u * n + 1)) take letter k of the n still in the pool.
double TakeLetter(int k, int n);

// Deal numbers that take letter ks[i] of the pool left at step i; ks has one entry per letter of
// the pool, so the pool holds ks.size() letters at the first step, one fewer at each next.
std::vector<double> DealTaking(const std::vector<int>& ks);

// A deal that takes the first letter left every time, so the letters keep the pool's order: the
// first six to the computer, the next six to the player, the last six to the swap panel.
std::vector<double> PlainDeal(int letters = 18);

// The texts of the messages shown so far, in order, as UTF-8.
std::vector<std::string> MessageTexts(const FakePlatform& fake);

}  // namespace worvane::test
