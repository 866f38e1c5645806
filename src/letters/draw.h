// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// draw.h: drawing letters at random without putting them back, for the deal and "Mix Letters".
#pragma once

#include "base/text.h"
#include "port/platform.h"

namespace worvane {

// The letters of pool in the order they are drawn: each draw takes letter floor(u * n) + 1 of
// the n still left, with u from the game's random source, so every order is equally likely.
Text DrawWithoutPuttingBack(Text pool, Platform& port);

}  // namespace worvane
