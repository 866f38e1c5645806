// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// draw.cpp: drawing letters at random without putting them back.
#include "letters/draw.h"

#include "port/draw.h"

namespace worvane {

Text DrawWithoutPuttingBack(Text pool, Platform& port) {
    Text drawn;
    drawn.reserve(pool.size());
    while (!pool.empty()) {
        const auto k = static_cast<std::size_t>(DrawOneOf(port, static_cast<int>(pool.size())));
        drawn.push_back(pool[k - 1]);
        pool.erase(k - 1, 1);
    }
    return drawn;
}

}  // namespace worvane
