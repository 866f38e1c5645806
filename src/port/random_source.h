// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// random_source.h: the game's pseudo-random generator, repeatable from its seed.
#pragma once

#include <cstdint>

namespace worvane {

// A small, fast generator (splitmix64 feeding xoshiro256**). The same seed always gives the same
// numbers on every platform, which the standard library's distributions do not promise.
class RandomSource {
  public:
    explicit RandomSource(double seed = 0.0) { Reseed(seed); }

    // Seeds from every bit of the time of day, so two games a split second apart differ.
    void Reseed(double seed);

    // Uniform in [0, 1), with 53 random bits.
    double Next();

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace worvane
