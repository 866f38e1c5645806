// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// draw.cpp: drawing letters at random without putting them back.
#include "letters/draw.h"

#include <algorithm>
#include <cmath>

namespace worvane {

Text DrawWithoutPuttingBack(Text pool, Platform& port) {
    Text drawn;
    drawn.reserve(pool.size());
    while (!pool.empty()) {
        const auto n = static_cast<double>(pool.size());
        // Clamped, so that a number outside [0, 1) still takes a letter that is there.
        const auto k =
            static_cast<std::size_t>(std::clamp(std::floor(port.Random() * n) + 1, 1.0, n));
        drawn.push_back(pool[k - 1]);
        pool.erase(k - 1, 1);
    }
    return drawn;
}

}  // namespace worvane
