// SPDX-License-Identifier: GPL-3.0-or-later
// The days the head over time shows: the whole run, the last five irrigation
// intervals following the run in steps, and a range the user chose, kept as
// the run goes on and made sound whatever the gesture gave.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "chart/DaysInView.h"
#include "chart/SteppedAxis.h"

namespace {

using Range = DaysInView::Range;
using Mode = DaysInView::Mode;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargestEnd = SteppedAxis::kLargestEnd;

// A run at day `today` with the default interval, on a whole-run axis of 0 .. 256 days.
DaysInView::Run runAt(double today, std::optional<double> interval = 7.0)
{
    return {{0, 256}, today, interval};
}

TEST(DaysInViewTest, OpensOnTheWholeRunAndFollowsItsAxis)
{
    DaysInView view;
    EXPECT_EQ(view.mode(), Mode::WholeRun);
    EXPECT_EQ(view.range(runAt(200)), (Range{0, 256}));
    EXPECT_EQ(view.range({{-4, 16}, 3, 7.0}), (Range{-4, 16}));
}

TEST(DaysInViewTest, TheLastCyclesAreFiveIntervalsEndingAtTheCurrentDay)
{
    struct Case {
        const char *name;
        double today;
        std::optional<double> interval;
        Range expected;
    };
    const Case cases[] = {
        // Younger than five intervals: the first five, from day 0.
        {"before the first tick", 0, 7.0, {0, 35}},
        {"in the first interval", 3.5, 7.0, {0, 35}},
        {"exactly five intervals in", 35, 7.0, {0, 35}},
        // Then the five before the current day, its right end rounded up to a
        // step of 0.7 day (a fiftieth of 35).
        {"on a step", 70, 7.0, {35, 70}},
        {"just past a step", 70.01, 7.0, {35.7, 70.7}},
        {"another interval", 100, 2.0, {90, 100}},
        // Without an interval to count in, the whole run.
        {"rain mode", 100, std::nullopt, {0, 256}},
        {"an interval of zero", 100, 0.0, {0, 256}},
        {"a negative interval", 100, -7.0, {0, 256}},
        {"an interval that is not a number", 100, kNaN, {0, 256}},
        {"an infinite interval", 100, kInfinity, {0, 256}},
        // Intervals no chart can show are brought within its reach.
        {"a tiny interval", 100, 1e-9, {100 - DaysInView::kNarrowestDays, 100}},
        {"a huge interval", 100, 1e300, {0, kLargestEnd}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DaysInView view;
        view.showLastCycles();
        EXPECT_EQ(view.mode(), Mode::LastCycles);
        const Range range = view.range(runAt(c.today, c.interval));
        EXPECT_NEAR(range.lower, c.expected.lower, 1e-9);
        EXPECT_NEAR(range.upper, c.expected.upper, 1e-9);
        EXPECT_LE(range.lower, c.today);
        EXPECT_GE(range.upper, c.today);
    }
}

// Tick by tick, the range keeps its width, always holds the current day near
// its right end, and moves on about once every 0.7 day rather than at every
// tick.
TEST(DaysInViewTest, TheLastCyclesFollowTheRunInSteps)
{
    DaysInView view;
    view.showLastCycles();
    std::set<double> uppers;
    for (int tick = 4000; tick < 5000; ++tick) {
        const double today = tick * 0.01;
        const Range range = view.range(runAt(today));
        ASSERT_NEAR(range.width(), 35, 1e-9) << today;
        ASSERT_GE(range.upper, today);
        ASSERT_LT(range.upper - today, 0.7 + 1e-9) << today;
        uppers.insert(range.upper);
    }
    EXPECT_GE(uppers.size(), 14u);
    EXPECT_LE(uppers.size(), 16u);
}

TEST(DaysInViewTest, AChosenRangeStaysWhateverTheRunDoes)
{
    DaysInView view;
    view.showLastCycles();
    ASSERT_TRUE(view.choose({12, 20}));
    EXPECT_EQ(view.mode(), Mode::Chosen);
    for (const DaysInView::Run &run : {runAt(0), runAt(500, std::nullopt), DaysInView::Run{{0, 4096}, 3000, 3.0}}) {
        EXPECT_EQ(view.range(run), (Range{12, 20}));
    }
    view.showWholeRun();
    EXPECT_EQ(view.range(runAt(30)), (Range{0, 256}));
}

TEST(DaysInViewTest, AChosenRangeIsMadeSound)
{
    struct Case {
        const char *name;
        Range chosen;
        Range kept;
    };
    const double narrowest = DaysInView::kNarrowestDays;
    const Case cases[] = {
        {"as given", {12.5, 40}, {12.5, 40}},
        {"ends the wrong way round", {40, 12.5}, {12.5, 40}},
        {"narrower than ten ticks, widened about its middle", {10, 10.02}, {10.01 - narrowest / 2, 10.01 + narrowest / 2}},
        {"no width at all", {5, 5}, {5 - narrowest / 2, 5 + narrowest / 2}},
        {"far out, narrower than a double can tell apart", {1e12, 1e12}, {1e12 - 500, 1e12 + 500}},
        {"beyond the drawable days", {-1e300, 1e300}, {-kLargestEnd, kLargestEnd}},
        {"widened past the drawable days", {kLargestEnd, kLargestEnd}, {kLargestEnd * (1 - 1e-9), kLargestEnd}},
        {"drawable days the other way", {-kLargestEnd, -kLargestEnd}, {-kLargestEnd, -kLargestEnd * (1 - 1e-9)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DaysInView view;
        ASSERT_TRUE(view.choose(c.chosen));
        const Range kept = view.range(runAt(100));
        EXPECT_NEAR(kept.lower, c.kept.lower, 1e-9 * std::max(1.0, std::abs(c.kept.lower)));
        EXPECT_NEAR(kept.upper, c.kept.upper, 1e-9 * std::max(1.0, std::abs(c.kept.upper)));
        EXPECT_LT(kept.lower, kept.upper);
    }
}

TEST(DaysInViewTest, ARangeThatIsNotFiniteIsRefused)
{
    for (const Range &range : {Range{kNaN, 10}, Range{0, kInfinity}, Range{-kInfinity, kInfinity}}) {
        DaysInView view;
        view.showLastCycles();
        EXPECT_FALSE(view.choose(range));
        EXPECT_EQ(view.mode(), Mode::LastCycles);
        EXPECT_NEAR(view.range(runAt(100)).upper, 100.1, 1e-9);
    }
}

TEST(DaysInViewTest, ANewRunDropsAChosenRangeButKeepsFollowing)
{
    struct Case {
        const char *name;
        void (*select)(DaysInView &);
        Mode after;
    };
    const Case cases[] = {
        {"whole run", [](DaysInView &view) { view.showWholeRun(); }, Mode::WholeRun},
        {"last cycles", [](DaysInView &view) { view.showLastCycles(); }, Mode::LastCycles},
        {"chosen", [](DaysInView &view) { view.choose({3, 4}); }, Mode::WholeRun},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DaysInView view;
        c.select(view);
        view.startRun();
        EXPECT_EQ(view.mode(), c.after);
    }
}

}  // namespace
