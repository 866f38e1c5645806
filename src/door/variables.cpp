// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// variables.cpp: the table of window variables, in the game's order of declaration.
#include "door/variables.h"

#include <algorithm>
#include <iterator>

#include "state/worvane.h"

namespace worvane {

namespace {

// The element type spelt out: not every standard library deduces a span from a row of its own.
template <class Row>
std::span<const Text> Whole(const Row& row) {
    return std::span<const Text>(row.data(), row.size());
}

struct Entry {
    std::string_view name;
    Variable (*get)(const Worvane&);
};

// A new window variable needs a row here before scripts can read it.
const Entry kVariables[] = {
    {"Level", [](const Worvane& g) -> Variable { return &g.Level; }},
    {"WordCount", [](const Worvane& g) -> Variable { return &g.WordCount; }},
    {"HiddenWords", [](const Worvane& g) -> Variable { return Whole(g.HiddenWords); }},
    {"LexiconLine", [](const Worvane& g) -> Variable { return &g.LexiconLine; }},
    {"HeldLetter", [](const Worvane& g) -> Variable { return &g.HeldLetter; }},
    {"HeldIndex", [](const Worvane& g) -> Variable { return &g.HeldIndex; }},
    {"HoldingLetter", [](const Worvane& g) -> Variable { return &g.HoldingLetter; }},
    {"LetterKey", [](const Worvane& g) -> Variable { return &g.LetterKey; }},
    {"UsedWords", [](const Worvane& g) -> Variable { return Whole(g.UsedWords); }},
    {"WordToCheck", [](const Worvane& g) -> Variable { return &g.WordToCheck; }},
    {"WordIsUsed", [](const Worvane& g) -> Variable { return &g.WordIsUsed; }},
    {"UsedWordCount", [](const Worvane& g) -> Variable { return &g.UsedWordCount; }},
    {"LayoutPos", [](const Worvane& g) -> Variable { return &g.LayoutPos; }},
    {"ComputerFoundWord", [](const Worvane& g) -> Variable { return &g.ComputerFoundWord; }},
    {"ComputerSwapCount", [](const Worvane& g) -> Variable { return &g.ComputerSwapCount; }},
    {"Candidates", [](const Worvane& g) -> Variable { return Whole(g.Candidates); }},
    {"CandidateCount", [](const Worvane& g) -> Variable { return &g.CandidateCount; }},
};

}  // namespace

std::optional<Variable> FindVariable(const Game& game, std::string_view name) {
    const auto* it = std::find_if(std::begin(kVariables), std::end(kVariables),
                                  [&](const Entry& e) { return e.name == name; });
    if (it == std::end(kVariables))
        return std::nullopt;
    return it->get(game.State());
}

}  // namespace worvane
