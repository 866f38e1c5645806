// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// draw.h: drawing one of n places with the next number of the random source.
#pragma once

#include <cmath>

#include "port/platform.h"

namespace worvane {

// Place floor(u * n) + 1 of the places 1 to n, with the next u of the random source, so that
// each is equally likely. The product is formed in Real: the draw of a secret word forms it in
// single precision, so that a given u draws the entry the game has always drawn for it. A u that
// rounds up to 1 in Real, or one outside [0, 1) from a broken source, still gives a place from 1
// to n; with no places at all, place 1.
template <typename Real = double>
int DrawOneOf(Platform& port, int n) {
    const Real place = std::floor(static_cast<Real>(port.Random()) * static_cast<Real>(n)) + 1;
    if (n < 1 || !(place >= 1))  // a NaN too
        return 1;
    return place >= static_cast<Real>(n) ? n : static_cast<int>(place);
}

}  // namespace worvane
