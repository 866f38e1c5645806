// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// fake_platform.cpp: the scripted Platform and the helpers that turn choices into numbers.
#include "fake_platform.h"

namespace worvane::test {

// Appends behind whatever is still queued: scripting 0.1 and then 0.2 hands out 0.1 first.
void FakePlatform::Script(std::initializer_list<double> values) {
    numbers.insert(numbers.end(), values.begin(), values.end());
}

void FakePlatform::Script(const std::vector<double>& values) {
    numbers.insert(numbers.end(), values.begin(), values.end());
}

Answer FakePlatform::MessageBox(const Text& text, Buttons buttons, const Text& title) {
    messages.push_back({text, buttons, title});
    // Runs before the answer is looked up, so the callback can still queue the answer to this very
    // question.
    if (onMessage)
        onMessage(messages.back());
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.empty())
        throw UnscriptedQuestion("unscripted question: " + ToUtf8(text));
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakePlatform::DoEvents() {
    ++doEventsCount;
    if (onDoEvents)
        onDoEvents();
}

void FakePlatform::EndProgram() {
    ++endProgramCount;
    // The exception keeps the promise not to return, so the count has to be raised before it.
    throw ProgramEnded{};
}

double FakePlatform::Random() {
    if (onRandom)
        onRandom();
    // Counted before the checks below, so a draw that finds the queue empty is included.
    ++numbersDrawn;
    // While a source is set, the queued numbers stay untouched.
    if (numberSource)
        return numberSource();
    if (numbers.empty())
        throw OutOfRandomNumbers();
    const double u = numbers.front();
    numbers.pop_front();
    return u;
}

// The middle of the slice of [0, 1) that gives the wanted result, far from either edge.
double DrawEntry(int r, int count) {
    // Entry 3 of 10 gives 2.5 / 10 = 0.25, and floor(0.25 * 10) + 1 is 3 again.
    return (r - 0.5) / count;
}

double TakeLetter(int k, int n) {
    return (k - 0.5) / n;
}

std::vector<double> DealTaking(const std::vector<int>& ks) {
    std::vector<double> out;
    int n = static_cast<int>(ks.size());
    // n drops after each letter because the pool shrinks: ks {2, 1, 1} gives 1.5 / 3, 0.5 / 2 and
    // 0.5 / 1, that is 0.5, 0.25, 0.5.
    for (int k : ks) out.push_back(TakeLetter(k, n--));
    return out;
}

std::vector<double> PlainDeal(int letters) {
    // Parentheses matter: braces would make a list of two numbers instead of a run of ones.
    return DealTaking(std::vector<int>(static_cast<std::size_t>(letters), 1));
}

std::vector<std::string> MessageTexts(const FakePlatform& fake) {
    std::vector<std::string> out;
    for (const ShownMessage& m : fake.messages) out.push_back(ToUtf8(m.text));
    return out;
}

}  // namespace worvane::test
