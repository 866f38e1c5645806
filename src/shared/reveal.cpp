// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// reveal.cpp: the rows of each secret word, and showing one of its letters.
#include "shared/shared.h"

namespace worvane {

const ControlArray& SecretWordCells(const Worvane& game, std::size_t k) {
    return k == 1 ? game.Word1 : k == 2 ? game.Word2 : game.Word3;
}

const ControlArray& GuessRow(const Worvane& game, std::size_t k) {
    return k == 1 ? game.Text6 : k == 2 ? game.Text7 : game.Text8;
}

void RevealSecretLetter(Worvane& game, std::size_t k, int position) {
    const Text letter = Letter(game.HiddenWords[k], position);
    SecretWordCells(game, k)(position).text = letter;
    GuessRow(game, k)(position).text = letter;
}

}  // namespace worvane
