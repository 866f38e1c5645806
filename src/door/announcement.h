// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// announcement.h: what an input did, in a sentence or two a screen reader speaks after it.
#pragma once

#include <vector>

#include "base/text.h"
#include "controls/control.h"

namespace worvane {

class Worvane;

// The board and what the game knows as they stood before an input.
struct BoardBefore {
    std::vector<Control> controls;  // in the board's table order
    Text heldLetter;
    int heldIndex = 0;
    bool holding = false;
    std::vector<Text> hiddenWords;  // the secret words, from entry 1 on
    long long computerGoes = 0;
    long long gamesEnded = 0;
};

BoardBefore TakeBoardBefore(const Worvane& game);

// What the input on control did, from the board before it and the game after it: the letter
// picked up and where it went, the row as it reads after a rearranging, a bought letter and
// what it cost, a word's points, the computer's go, both scores, a new deal's letters, the end
// of a game. Message boxes shown meanwhile are read by the screen reader as they open, so this
// adds what they leave out rather than repeating them. Punctuation is commas and full stops
// only, which no screen reader speaks as words. Empty when the input changed nothing.
Text Announcement(const BoardBefore& before, const Worvane& game, const Control& control);

// What to say when the input on control has ended the program, where no announcement follows
// it: the end of a game with both final scores and who won, or giving in; empty otherwise.
Text EndingWords(const BoardBefore& before, const Worvane& game, const Control& control);

}  // namespace worvane
