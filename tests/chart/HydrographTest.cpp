// SPDX-License-Identifier: GPL-3.0-or-later
// The head-over-time chart as data: heads and check-day markers with axes that
// follow them, levels that survive a new run, one change notice per batch, and
// the days on show, whose moves alone tell a view to redraw its axes.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/Hydrograph.h"
#include "chart/HydrographStyle.h"

namespace {

class HydrographTest : public ::testing::Test {
protected:
    HydrographTest()
    {
        chart.setChangeListener([this] { ++notices; });
    }

    Hydrograph chart;
    int notices = 0;
};

TEST_F(HydrographTest, StartsEmptyWithItsInitialAxes)
{
    EXPECT_TRUE(chart.heads().empty());
    EXPECT_TRUE(chart.checkDays().empty());
    EXPECT_FALSE(chart.rootZone());
    EXPECT_FALSE(chart.equilibrium());
    EXPECT_EQ(chart.days().upper(), hydrograph::kInitialDays);
    EXPECT_EQ(chart.headRange().upper(), hydrograph::kInitialHead);
}

TEST_F(HydrographTest, HeadsAndMarkersStretchTheAxes)
{
    const unsigned axes = chart.axesRevision();
    chart.addHead(0.0, 0.2);
    EXPECT_EQ(chart.axesRevision(), axes);
    chart.addHead(9.0, 0.3);
    EXPECT_EQ(chart.days().upper(), 16);
    EXPECT_EQ(chart.headRange().upper(), 0.5);
    chart.addCheckDay(20.0, 0.6);
    EXPECT_EQ(chart.days().upper(), 32);
    EXPECT_EQ(chart.headRange().upper(), 1);
    EXPECT_NE(chart.axesRevision(), axes);
    EXPECT_EQ(chart.heads().pointCount(), 2u);
    EXPECT_EQ(chart.checkDays().pointCount(), 1u);
}

TEST_F(HydrographTest, LevelsStayInViewAndSurviveANewRun)
{
    chart.setRootZone(1.0 / 3);
    chart.setEquilibrium(Hydrograph::Level{0.7, "equilíbrio no dia 3"});
    EXPECT_EQ(chart.headRange().upper(), 1);
    chart.addHead(0.0, 0.2);
    chart.addHead(50.0, 0.4);
    chart.addCheckDay(50.0, 0.4);
    chart.startRun();
    EXPECT_TRUE(chart.heads().empty());
    EXPECT_TRUE(chart.checkDays().empty());
    EXPECT_EQ(chart.days().upper(), hydrograph::kInitialDays);
    EXPECT_EQ(chart.headRange().upper(), 1);  // the equilibrium line needs it
    ASSERT_TRUE(chart.rootZone());
    EXPECT_EQ(*chart.rootZone(), 1.0 / 3);
    ASSERT_TRUE(chart.equilibrium());
    EXPECT_EQ(chart.equilibrium()->label, "equilíbrio no dia 3");
    // A new run starts at day 0 again.
    chart.addHead(0.0, 0.43);
    EXPECT_EQ(chart.heads().pointCount(), 1u);
}

// A run kept for comparison is seen whole beside the new run: both axes cover
// it, through a new run too, and clearing it lets the next run start small.
TEST_F(HydrographTest, AReferenceRunStaysInViewUntilCleared)
{
    auto kept = std::make_shared<Hydrograph::Reference>();
    kept->heads.append(0.0, 0.1);
    kept->heads.append(40.0, 0.9);
    kept->equilibrium = Hydrograph::Level{1.3, "equilíbrio no dia 3"};
    const unsigned levels = chart.levelsRevision();
    chart.setReference(kept);
    EXPECT_NE(chart.levelsRevision(), levels);
    EXPECT_EQ(chart.days().upper(), 64);
    EXPECT_EQ(chart.headRange().upper(), 2);
    EXPECT_EQ(notices, 1);
    chart.startRun();
    EXPECT_EQ(chart.days().upper(), 64);
    EXPECT_EQ(chart.headRange().upper(), 2);
    EXPECT_EQ(chart.reference(), kept);
    chart.setReference(nullptr);
    chart.startRun();
    EXPECT_EQ(chart.days().upper(), hydrograph::kInitialDays);
    EXPECT_EQ(chart.headRange().upper(), hydrograph::kInitialHead);
}

// The soil surface is drawn where the heads are, but a run far below it keeps
// its scale: the surface alone never stretches the head axis.
TEST_F(HydrographTest, SoilSurfaceDoesNotStretchTheHeadAxis)
{
    const unsigned levels = chart.levelsRevision();
    chart.setSoilSurface(1.0);
    EXPECT_NE(chart.levelsRevision(), levels);
    EXPECT_TRUE(chart.changed());
    ASSERT_TRUE(chart.soilSurface());
    EXPECT_EQ(*chart.soilSurface(), 1.0);
    EXPECT_EQ(chart.headRange().upper(), hydrograph::kInitialHead);
    chart.startRun();
    EXPECT_EQ(chart.headRange().upper(), hydrograph::kInitialHead);
    EXPECT_EQ(*chart.soilSurface(), 1.0) << "a level survives a new run";
    chart.clearChanged();
    chart.setSoilSurface(1.0);
    EXPECT_FALSE(chart.changed());
}

TEST_F(HydrographTest, OneNoticeUntilTheViewHasDrawn)
{
    for (int k = 0; k < 100; ++k)
        chart.addHead(k * 0.01, 0.1);
    chart.setRootZone(0.3);
    EXPECT_EQ(notices, 1);
    chart.clearChanged();
    chart.addHead(1.0, 0.1);
    EXPECT_EQ(notices, 2);
}

TEST_F(HydrographTest, UnchangedLevelsAndRefusedPointsChangeNothing)
{
    chart.setRootZone(0.3);
    chart.setEquilibrium(Hydrograph::Level{0.42, "equilíbrio no dia 3"});
    chart.addHead(1.0, 0.1);
    chart.clearChanged();
    const unsigned levels = chart.levelsRevision();
    chart.setRootZone(0.3);
    chart.setEquilibrium(Hydrograph::Level{0.42, "equilíbrio no dia 3"});
    chart.addHead(1.0, 0.2);  // not after the last day
    EXPECT_FALSE(chart.changed());
    EXPECT_EQ(chart.levelsRevision(), levels);
    chart.setEquilibrium(std::nullopt);
    EXPECT_TRUE(chart.changed());
    EXPECT_NE(chart.levelsRevision(), levels);
}

// Heads one tick (0.01 day) apart from day `from` up to `to`, with the interval set as a recorder sets it.
void runTicks(Hydrograph &chart, double from, double to, std::optional<double> interval = 7.0)
{
    for (long k = std::lround(from * 100); k <= std::lround(to * 100); ++k) {
        chart.setIrrigationInterval(interval);
        chart.addHead(k * 0.01, 0.3);
    }
}

TEST_F(HydrographTest, TheDaysOnShowFollowTheMode)
{
    runTicks(chart, 0, 100);
    ASSERT_EQ(chart.days().upper(), 128);
    EXPECT_EQ(chart.daysMode(), DaysInView::Mode::WholeRun);
    EXPECT_EQ(chart.shownDays(), (DaysInView::Range{0, 128}));

    chart.showLastCycles();
    EXPECT_EQ(chart.daysMode(), DaysInView::Mode::LastCycles);
    EXPECT_NEAR(chart.shownDays().lower, 65.1, 1e-9);
    EXPECT_NEAR(chart.shownDays().upper, 100.1, 1e-9);
    // A new interval typed during the run: five of the new.
    chart.setIrrigationInterval(3.0);
    EXPECT_NEAR(chart.shownDays().width(), 15, 1e-9);
    EXPECT_GE(chart.shownDays().upper, 100);
    // Rain: the one fall is the whole run.
    chart.setIrrigationInterval(std::nullopt);
    EXPECT_EQ(chart.shownDays(), (DaysInView::Range{0, 128}));

    chart.chooseDays({20, 30});
    EXPECT_EQ(chart.daysMode(), DaysInView::Mode::Chosen);
    EXPECT_EQ(chart.shownDays(), (DaysInView::Range{20, 30}));
    runTicks(chart, 100.01, 200);
    EXPECT_EQ(chart.shownDays(), (DaysInView::Range{20, 30}));

    chart.showWholeRun();
    EXPECT_EQ(chart.shownDays(), (DaysInView::Range{0, 256}));
    // A range chosen for a run means nothing to the next.
    chart.chooseDays({20, 30});
    chart.startRun();
    EXPECT_EQ(chart.shownDays(), (DaysInView::Range{0, hydrograph::kInitialDays}));
}

// A view redraws its axes and levels when the axes' revision moves: while the
// last cycles are followed, once a step of 0.7 day rather than at every tick;
// while a chosen range is on show, never because of the run.
TEST_F(HydrographTest, TheAxesChangeOnlyWhenTheDaysOnShowMove)
{
    struct Case {
        const char *name;
        void (*select)(Hydrograph &);
        int fewest;
        int most;
    };
    const Case cases[] = {
        {"last cycles", [](Hydrograph &c) { c.showLastCycles(); }, 16, 18},
        {"chosen", [](Hydrograph &c) { c.chooseDays({1, 2}); }, 0, 0},
        {"whole run, its axis doubling once", [](Hydrograph &c) { c.showWholeRun(); }, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Hydrograph data;
        runTicks(data, 0, 50);
        c.select(data);
        data.clearChanged();
        const unsigned axes = data.axesRevision();
        runTicks(data, 50.01, 62);  // past 60.8 days, where the whole run's axis doubles; the heads stay
        EXPECT_GE(int(data.axesRevision() - axes), c.fewest);
        EXPECT_LE(int(data.axesRevision() - axes), c.most);
    }
}

TEST_F(HydrographTest, ChoosingWhatIsOnShowAgainChangesNothing)
{
    runTicks(chart, 0, 10);
    chart.clearChanged();
    const unsigned axes = chart.axesRevision();
    chart.showWholeRun();
    chart.chooseDays({0, hydrograph::kInitialDays * 2});  // the range already on show
    chart.chooseDays({std::nan(""), 3});
    EXPECT_FALSE(chart.changed());
    EXPECT_EQ(chart.axesRevision(), axes);
    chart.chooseDays({2, 3});
    EXPECT_TRUE(chart.changed());
    EXPECT_NE(chart.axesRevision(), axes);
}

}  // namespace
