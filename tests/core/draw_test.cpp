// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// draw_test.cpp: the one draw of a place from 1 to n that every random choice of the game makes.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "fake_platform.h"
#include "port/draw.h"

namespace worvane {
namespace {

struct DrawCase {
    const char* name;
    double u;
    int n;
    int inDouble;  // the place drawn with the product in double precision
    int inSingle;  // and in single precision
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawOneOfN : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawOneOfN, IsFloorOfUTimesNPlusOneInThePrecisionAsked) {
    const DrawCase& c = GetParam();
    test::FakePlatform fake;
    fake.Script({c.u, c.u});
    EXPECT_EQ(DrawOneOf(fake, c.n), c.inDouble);
    EXPECT_EQ(DrawOneOf<float>(fake, c.n), c.inSingle);
    EXPECT_EQ(fake.NumbersLeft(), 0u) << "one number for each draw";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOneOfN,
    ::testing::Values(
        DrawCase{"ZeroDrawsTheFirst", 0.0, 6, 1, 1}, DrawCase{"AHalfOfSix", 0.5, 6, 4, 4},
        DrawCase{"JustBelowABoundary", 0.4999999, 2, 1, 1},
        DrawCase{"JustBelowOneDrawsTheLast", 0.999999, 6, 6, 6},
        // Single precision rounds u up to 1: the product is n, and the draw stays on the last.
        DrawCase{"RoundedUpToOne", 0.99999999, 3, 3, 3},
        // 0.66666666 * 3 is just below 2 in double precision, just above it in single.
        DrawCase{"ThePrecisionDecides", 0.66666666, 3, 2, 3},
        DrawCase{"NoPlacesAtAllGiveTheFirst", 0.5, 0, 1, 1},
        // A source that breaks its range still draws a place that is there.
        DrawCase{"OneAndAboveDrawTheLast", 1.5, 6, 6, 6},
        DrawCase{"BelowZeroDrawsTheFirst", -0.25, 6, 1, 1},
        DrawCase{"NotANumberDrawsTheFirst", std::numeric_limits<double>::quiet_NaN(), 6, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worvane
