// SPDX-License-Identifier: GPL-3.0-or-later
// The head over time's legend and gestures, as both front ends take them:
// which entries show in which order, and how the wheel and a drag move the
// days on show.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chart/DaysGestures.h"
#include "chart/Hydrograph.h"
#include "chart/HydrographLegend.h"

namespace {

using hydrograph::LegendEntry;

TEST(HydrographLegend, ListsTheCurvesThenTheKnownLevelsThenTheKeptRun)
{
    struct Case {
        const char *name;
        std::function<void(Hydrograph &)> set;
        std::vector<LegendEntry> expected;
    };
    // One default reference shared by the cases; the lambda that sets it captures it by reference,
    // so it must outlive the case list.
    const auto reference = std::make_shared<const Hydrograph::Reference>();
    // Each case pairs a setup applied to a new chart with the exact legend order expected; Head
    // and CheckDays always lead.
    const std::vector<Case> cases = {
        {"a new chart", [](Hydrograph &) {}, {LegendEntry::Head, LegendEntry::CheckDays}},
        // The levels keep their order whichever became known first.
        {"every level, the equilibrium first",
         [&](Hydrograph &chart) {
             chart.setEquilibrium(Hydrograph::Level{0.1, "equilíbrio no dia 3"});
             chart.setSoilSurface(0.2);
             chart.setRootZone(0.05);
             chart.setReference(reference);
         },
         {LegendEntry::Head, LegendEntry::CheckDays, LegendEntry::RootZone, LegendEntry::SoilSurface,
          LegendEntry::Equilibrium, LegendEntry::Reference}},
        // The surface shows only while the head axis reaches it.
        {"a surface above the head axis", [](Hydrograph &chart) { chart.setSoilSurface(5.0); },
         {LegendEntry::Head, LegendEntry::CheckDays}},
        {"a surface the heads have reached",
         [](Hydrograph &chart) {
             chart.setSoilSurface(5.0);
             chart.addHead(1.0, 6.0);
         },
         {LegendEntry::Head, LegendEntry::CheckDays, LegendEntry::SoilSurface}},
        {"a surface below the heads' floor", [](Hydrograph &chart) { chart.setSoilSurface(-1.0); },
         {LegendEntry::Head, LegendEntry::CheckDays, LegendEntry::SoilSurface}},
    };
    // Each case starts from its own chart, so levels set by one case never reach the next.
    for (const Case &c : cases) {
        Hydrograph chart;
        c.set(chart);
        EXPECT_EQ(hydrograph::legendEntries(chart), c.expected) << c.name;
    }
}

// All six entries are walked; only Equilibrium goes without a title, since its Level already
// carries its own text, as in the first test.
TEST(HydrographLegend, EveryEntryHasAKeyAndEveryEntryButTheLabelledOneATitle)
{
    for (LegendEntry entry : {LegendEntry::Head, LegendEntry::CheckDays, LegendEntry::RootZone,
                              LegendEntry::SoilSurface, LegendEntry::Equilibrium, LegendEntry::Reference}) {
        EXPECT_FALSE(hydrograph::legendKey(entry).empty());
        EXPECT_EQ(hydrograph::legendTitle(entry).empty(), entry == LegendEntry::Equilibrium);
    }
}

// A chart whose days follow the run up to day 100 (0 .. 128 on show).
class DaysGesturesTest : public ::testing::Test {
protected:
    // The two heads share one value, so only their days, 0 and 100, shape the days shown.
    DaysGesturesTest()
    {
        chart.addHead(0.0, 0.1);
        chart.addHead(100.0, 0.1);
    }
    DaysInView::Range shown() const { return chart.shownDays(); }

    Hydrograph chart;
    // Declared after chart so the chart exists before the gestures are bound to it.
    DaysGestures gestures{chart};
};

TEST_F(DaysGesturesTest, TheWheelAndADragMoveTheDaysAboutThePointer)
{
    // Taken from the fixture's chart; each case checks its own fresh chart starts from these same
    // days.
    const DaysInView::Range start = shown();
    // The days must still be following the run, so an accepted gesture can be seen switching the
    // mode to Chosen.
    ASSERT_NE(chart.daysMode(), DaysInView::Mode::Chosen);
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        std::function<bool(DaysGestures &)> gesture;
        bool accepted;
        // The days expected from the days at the start; none: as they were.
        std::function<DaysInView::Range(DaysInView::Range)> expected;
    };
    // zoom takes notches, the pointer's position and the plot's width in pixels; each notch in
    // scales the width by 0.85. From 0 .. 128, one notch in at 50 of 100 keeps centre 64 and width
    // 108.8, giving 9.6 .. 118.4. Two notches out at pointer 0 keep day 0 fixed and stretch the
    // width to 128 / 0.7225, about 177.2. A drag's offsets count from startDrag, not from the last
    // move: -10 then -25 moves a quarter, 32 .. 160.
    const std::vector<Case> cases = {
        {"a notch in at the middle", [](DaysGestures &g) { return g.zoom(1, 50, 100); }, true,
         [](DaysInView::Range d) {
             const double centre = (d.lower + d.upper) / 2;
             return DaysInView::Range{centre - 0.85 * d.width() / 2, centre + 0.85 * d.width() / 2};
         }},
        // The day under the pointer stays under it.
        {"two notches out at the left edge", [](DaysGestures &g) { return g.zoom(-2, 0, 100); }, true,
         [](DaysInView::Range d) { return DaysInView::Range{d.lower, d.lower + d.width() / (0.85 * 0.85)}; }},
        {"a drag a quarter of the plot to the left",
         [](DaysGestures &g) {
             g.startDrag();
             g.drag(-10, 100);
             return g.drag(-25, 100);
         },
         true, [](DaysInView::Range d) { return DaysInView::Range{d.lower + d.width() / 4, d.upper + d.width() / 4}; }},
        {"a move with no drag started", [](DaysGestures &g) { return g.drag(-25, 100); }, false, nullptr},
        {"a drag that has ended",
         [](DaysGestures &g) {
             g.startDrag();
             g.endDrag();
             return g.drag(-25, 100);
         },
         false, nullptr},
        {"a plot with no width", [](DaysGestures &g) { return g.zoom(1, 0, 0); }, false, nullptr},
        {"a pointer that is not a number", [](DaysGestures &g) { return g.zoom(1, nan, 100); }, false, nullptr},
        {"notches that are not a number", [](DaysGestures &g) { return g.zoom(nan, 10, 100); }, false, nullptr},
        // A sideways wheel: nothing to choose, the days keep following the run.
        {"no notch at all", [](DaysGestures &g) { return g.zoom(0, 10, 100); }, true, nullptr},
    };
    // A fresh chart per case, because the fixture's chart would carry one case's days into the
    // next.
    for (const Case &c : cases) {
        Hydrograph fresh;
        fresh.addHead(0.0, 0.1);
        fresh.addHead(100.0, 0.1);
        DaysGestures g(fresh);
        ASSERT_EQ(fresh.shownDays(), start) << c.name;
        EXPECT_EQ(c.gesture(g), c.accepted) << c.name;
        // No expected function means the days must be exactly the starting ones.
        const DaysInView::Range expected = c.expected ? c.expected(start) : start;
        EXPECT_NEAR(fresh.shownDays().lower, expected.lower, 1e-9) << c.name;
        EXPECT_NEAR(fresh.shownDays().upper, expected.upper, 1e-9) << c.name;
        // The mode must become Chosen exactly for the cases that move the days; refused gestures
        // and the zero-notch wheel leave it following the run.
        EXPECT_EQ(fresh.daysMode() == DaysInView::Mode::Chosen, bool(c.expected)) << c.name;
    }
}

TEST_F(DaysGesturesTest, ADoubleClickShowsTheWholeRunAndEndsADrag)
{
    // Zooming first puts the days in Chosen mode, and starting a drag leaves one open, so the
    // double-click has both to undo.
    gestures.zoom(3, 10, 100);
    gestures.startDrag();
    gestures.doubleClick();
    EXPECT_FALSE(gestures.dragging());
    EXPECT_NE(chart.daysMode(), DaysInView::Mode::Chosen);
    // Following the run again, the days on show reach back to day 0 and on past day 100.
    EXPECT_LE(shown().lower, 0);
    EXPECT_GE(shown().upper, 100);
}

}  // namespace
