// SPDX-License-Identifier: GPL-3.0-or-later
// Axes that grow in steps: an end doubles until the value lies inside with a
// twentieth of the range to spare, a long rising run rescales a handful of
// times, and values beyond any sensible range or not numbers leave it bounded.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/SteppedAxis.h"

namespace {

TEST(SteppedAxisTest, AnEndDoublesUntilTheValueFits)
{
    struct Case {
        const char *name;
        double value;
        bool changed;
        double lower;
        double upper;
    };
    const Case cases[] = {
        {"inside", 0.1, false, 0, 0.25},
        {"at zero", 0.0, false, 0, 0.25},
        {"within the spare room at the top", 0.24, true, 0, 0.5},
        {"just below the spare room", 0.2375, false, 0, 0.25},
        {"eight times over, with the spare room", 0.96, true, 0, 2},
        {"below zero", -0.1, true, -0.25, 0.25},
        {"far below zero", -3, true, -4, 0.25},
        {"beyond any drawable range", 1e300, true, 0, SteppedAxis::kLargestEnd},
        {"beyond any drawable range downwards", -1e300, true, -SteppedAxis::kLargestEnd, 0.25},
        {"not a number", std::nan(""), false, 0, 0.25},
        {"infinite", INFINITY, false, 0, 0.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SteppedAxis axis(0.25);
        EXPECT_EQ(axis.cover(c.value), c.changed);
        EXPECT_EQ(axis.lower(), c.lower);
        EXPECT_EQ(axis.upper(), c.upper);
    }
}

TEST(SteppedAxisTest, ARisingRunRescalesAHandfulOfTimes)
{
    SteppedAxis days(8);
    int changes = 0;
    // A run of 10^6 ticks, 0.01 day each.
    for (int k = 0; k < 1'000'000; ++k) {
        const double day = k * 0.01;
        changes += days.cover(day);
        ASSERT_LE(day, days.upper());
    }
    EXPECT_EQ(days.upper(), 16384);
    EXPECT_EQ(changes, 11);  // 8 -> 16 -> ... -> 16384
}

TEST(SteppedAxisTest, ResetGoesBackToTheStart)
{
    SteppedAxis axis(0.25);
    axis.cover(7);
    axis.cover(-7);
    axis.reset();
    EXPECT_EQ(axis.lower(), 0);
    EXPECT_EQ(axis.upper(), 0.25);
}

TEST(SteppedAxisTest, AStartThatIsNoRangeFallsBackToOne)
{
    for (double start : {0.0, -2.0, double(std::nan("")), double(INFINITY)}) {
        SCOPED_TRACE(start);
        SteppedAxis axis(start);
        EXPECT_EQ(axis.upper(), 1);
    }
}

}  // namespace
