// SPDX-License-Identifier: GPL-3.0-or-later
// The range a front end draws the design curve over: round ends and steps
// around the larger of L and the largest spacing, 60 to 100 points, the
// fallback when neither is known, the finder's limits kept; and the same
// range for the edits of L that keep twice it below the same round end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/CurveRange.h"

namespace vadorim::testing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(CurveRange, ReachesARoundSpacingPastTwiceTheLargerOfLAndTheLargestSpacing)
{
    struct Case {
        const char *name;
        std::optional<double> typed;
        std::optional<double> largest;
        DesignCurveRange range;
    };
    const Case cases[] = {
        {"the defaults: L 38 m, largest 33.49 m", 38, 33.49, {1, 80, 80}},
        {"L larger", 45, 33.49, {1, 100, 100}},
        {"largest larger", 10, 33.49, {1, 80, 80}},
        {"twice L exactly a round end", 40, 33.49, {1, 80, 80}},
        {"just past it", 40.01, 33.49, {1, 100, 100}},
        {"L alone", 10, std::nullopt, {0.25, 20, 80}},
        {"largest alone (L does not read)", std::nullopt, 1620.5, {50, 4000, 80}},
        {"steps of 2", 60, std::nullopt, {2, 120, 60}},
        {"steps of 2.5", 100, std::nullopt, {2.5, 200, 80}},
        {"steps of 20 m", 700, std::nullopt, {20, 1500, 75}},
        {"a small spacing", 0.6, std::nullopt, {0.02, 1.2, 60}},
        // Neither known: up to 100 m, the top of the typical spacings.
        {"neither", std::nullopt, std::nullopt, {1, 100, 100}},
        {"neither usable", kNaN, -3, {1, 100, 100}},
        {"zero and infinity ignored", 0, kInfinity, {1, 100, 100}},
        // The finder's limits: from 0.25 m, up to 100 km.
        {"below the smallest spacing", 0.001, std::nullopt, {0.005, 0.5, 100}},
        {"beyond half the largest", 1e9, std::nullopt, {1000, 100000, 100}},
        {"the largest spacing the finder gives", 25, 100000, {1000, 100000, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DesignCurveRange range = chooseCurveRange(c.typed, c.largest);
        EXPECT_EQ(range.count, c.range.count);
        // The double nearest to the round figure, as a user typing it gets.
        EXPECT_EQ(range.first, c.range.first);
        EXPECT_EQ(range.last, c.range.last);
        EXPECT_NO_THROW(checkCurveRange(range));
    }
}

TEST(CurveRange, EveryRangeIsEvenRoundAndWithinTheFindersSpacings)
{
    // Spacings over ten decades, each a little off the one before.
    for (double spacing = 1e-4; spacing < 1e7; spacing *= 1.0137) {
        SCOPED_TRACE(spacing);
        const DesignCurveRange range = chooseCurveRange(spacing, std::nullopt);
        ASSERT_NO_THROW(checkCurveRange(range));
        ASSERT_GE(range.count, kCurveFewestPoints);
        ASSERT_LE(range.count, kCurveMostPoints);
        ASSERT_LE(range.last, kLargestSpacing);
        const double around = std::clamp(spacing, kSmallestSpacing, kLargestSpacing / 2);
        // Past twice the spacing, but not by more than a third.
        ASSERT_GE(range.last, 2 * around);
        ASSERT_LE(range.last, 2 * around * 4 / 3 * (1 + 1e-12));
        // The first step is the step between every two points.
        ASSERT_NEAR(range.first * static_cast<double>(range.count), range.last, range.last * 1e-12);
        // And a round figure: 1, 2, 2.5 or 5 times a power of ten.
        const double mantissa = range.first / std::pow(10.0, std::floor(std::log10(range.first) + 1e-9));
        ASSERT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 2.5) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
            << mantissa;
    }
}

TEST(CurveRange, NeverShrinksAsTheSpacingGrows)
{
    double last = 0;
    for (double spacing = 0.1; spacing < 60000; spacing *= 1.01) {
        const DesignCurveRange range = chooseCurveRange(spacing, 33.49);
        ASSERT_GE(range.last, last) << spacing;
        last = range.last;
    }
}

}  // namespace
}  // namespace vadorim::testing
