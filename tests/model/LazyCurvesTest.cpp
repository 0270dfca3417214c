// SPDX-License-Identifier: GPL-3.0-or-later
// The live profile and the root-zone line are worked out only when read: a
// tick leaves them as recipes, and reading gives the points a tick that drew
// them at once would have drawn, without counting as a change of the chart.
// The snapshots are still drawn on their own ticks.
#include <gtest/gtest.h>

#include <vector>

#include "model/ProfileCurves.h"
#include "tests/model/SimulationFixture.h"

namespace vadorim::testing {
namespace {

struct Points {
    std::vector<double> x;
    std::vector<double> y;
    bool operator==(const Points &) const = default;
};

Points pointsOf(const TChartSeries &series)
{
    return {{series.XValues().begin(), series.XValues().end()}, {series.YValues().begin(), series.YValues().end()}};
}

// What the tick used to draw straight away, from the state it left.
Points drawnAtOnce(bool live, const TModelState &s)
{
    ChangeTracker tracker;
    TLineSeries series(tracker, "expected");
    if (live)
        drawProfile(series, s.ht, s.L, s.StepCount);
    else
        drawRootZone(series, s.P, s.StepCount);
    return pointsOf(series);
}

TEST(LazyCurvesTest, ReadingAfterAnyNumberOfTicksGivesTheLastTicksPoints)
{
    struct Case {
        const char *spacing;
        int ticks;
    };
    for (const Case &c : {Case{"38", 1}, Case{"38", 100}, Case{"0,25", 7}, Case{"0,1", 3}, Case{"1000", 350}}) {
        SCOPED_TRACE(::testing::Message() << "L " << c.spacing << ", " << c.ticks << " ticks");
        SimulationRig rig;
        rig.type(SimulationRig::Input::L, c.spacing);
        rig.start(c.ticks);
        const TChartSeries &live = rig.series(kLiveSeries);
        const TChartSeries &rootZone = rig.series(kRootZoneSeries);
        EXPECT_TRUE(live.pending());
        EXPECT_TRUE(rootZone.pending());
        // Reading works the points out, and is not a change of the chart.
        rig.chart.clearChanged();
        const unsigned liveRevision = live.revision();
        EXPECT_EQ(pointsOf(live), drawnAtOnce(true, rig.state()));
        EXPECT_EQ(pointsOf(rootZone), drawnAtOnce(false, rig.state()));
        EXPECT_FALSE(live.pending());
        EXPECT_EQ(live.revision(), liveRevision);
        EXPECT_FALSE(rig.chart.changed());
        // The snapshots are never left for later.
        EXPECT_FALSE(rig.series(kIntervalSeries).pending());
        EXPECT_FALSE(rig.series(kCheckDaySeries).pending());
    }
}

TEST(LazyCurvesTest, AFailingTickLeavesTheLastGoodProfileAndNoRootZone)
{
    SimulationRig rig;
    rig.start(5);
    const Points before = drawnAtOnce(true, rig.state());
    rig.type(SimulationRig::Input::K, "x");
    rig.failingTick();
    EXPECT_EQ(pointsOf(rig.series(kLiveSeries)), before);
    EXPECT_EQ(rig.series(kRootZoneSeries).Count(), 0u);
}

TEST(LazyCurvesTest, ClearingOrChangingAPendingSeriesDropsOrWorksOutItsRecipe)
{
    SimulationRig rig;
    rig.start(3);
    TChartSeries &live = rig.chart.SeriesList(kLiveSeries);
    ASSERT_TRUE(live.pending());
    live.Clear();
    EXPECT_FALSE(live.pending());
    EXPECT_EQ(live.Count(), 0u);
    rig.run(1);
    ASSERT_TRUE(live.pending());
    // Changing a point first works out the rest, as if they had been there.
    const Points drawn = drawnAtOnce(true, rig.state());
    live.SetYValue(0, 7.0);
    EXPECT_EQ(live.Count(), drawn.x.size());
    EXPECT_EQ(live.YValues()[0], 7.0);
    EXPECT_EQ(live.YValues()[1], drawn.y[1]);
}

// A tick redraws the root-zone line and sets the axes again, mostly as they
// were: only what a tick really changed tells a view to redraw it.
TEST(LazyCurvesTest, ATickMovesTheRevisionsOfWhatItChangedOnly)
{
    SimulationRig rig;
    rig.start(3);
    const unsigned rootZone = rig.series(kRootZoneSeries).revision();
    const unsigned live = rig.series(kLiveSeries).revision();
    const unsigned drains = rig.series(kDrainSeries).revision();
    const unsigned left = rig.chart.LeftAxis.revision();
    const unsigned bottom = rig.chart.BottomAxis.revision();
    rig.run(1);
    EXPECT_EQ(rig.series(kRootZoneSeries).revision(), rootZone);
    EXPECT_EQ(rig.series(kDrainSeries).revision(), drains);
    EXPECT_EQ(rig.chart.LeftAxis.revision(), left);
    EXPECT_EQ(rig.chart.BottomAxis.revision(), bottom);
    EXPECT_NE(rig.series(kLiveSeries).revision(), live);

    // A new P moves the root-zone line and the left axis; a failing tick
    // leaves the line empty, which is a change too.
    rig.type(SimulationRig::Input::P, "1,5");
    rig.run(1);
    EXPECT_NE(rig.series(kRootZoneSeries).revision(), rootZone);
    EXPECT_NE(rig.chart.LeftAxis.revision(), left);
    const unsigned drawn = rig.series(kRootZoneSeries).revision();
    rig.type(SimulationRig::Input::K, "x");
    rig.failingTick();
    EXPECT_NE(rig.series(kRootZoneSeries).revision(), drawn);
    EXPECT_EQ(rig.series(kRootZoneSeries).Count(), 0u);
}

}  // namespace
}  // namespace vadorim::testing
