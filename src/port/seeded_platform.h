// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// seeded_platform.h: a platform whose numbers come from the game's own random source.
#pragma once

#include "port/platform.h"
#include "port/random_source.h"

namespace worvane {

// What every real window's platform draws its numbers from; only a scripted one differs.
class SeededPlatform : public Platform {
  public:
    double Random() override { return random_.Next(); }
    void Reseed(double seed) override { random_.Reseed(seed); }

  private:
    RandomSource random_;
};

}  // namespace worvane
