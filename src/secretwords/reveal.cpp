// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// reveal.cpp: the rows of each secret word, and showing one of its letters.
#include "state/worvane.h"

namespace worvane {

const ControlArray& Worvane::SecretWordCells(std::size_t k) const {
    return k == 1 ? Word1 : k == 2 ? Word2 : Word3;
}

const ControlArray& Worvane::GuessRow(std::size_t k) const {
    return k == 1 ? Text6 : k == 2 ? Text7 : Text8;
}

void Worvane::RevealSecretLetter(std::size_t k, int position) {
    const Text letter = Letter(HiddenWords[k], position);
    SecretWordCells(k)(position).text = letter;
    GuessRow(k)(position).text = letter;
}

}  // namespace worvane
