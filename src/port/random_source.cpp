// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// random_source.cpp: xoshiro256** seeded through splitmix64.
#include "port/random_source.h"

#include <bit>
#include <cstring>

namespace worvane {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void RandomSource::Reseed(double seed) {
    // memcpy rather than std::bit_cast, which not every standard library this builds with has.
    static_assert(sizeof seed == sizeof(std::uint64_t));
    std::uint64_t x = 0;
    std::memcpy(&x, &seed, sizeof x);
    for (auto& word : state_) word = SplitMix(x);
}

double RandomSource::Next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

}  // namespace worvane
