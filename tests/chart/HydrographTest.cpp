// SPDX-License-Identifier: GPL-3.0-or-later
// The head-over-time chart as data: heads and check-day markers with axes that
// follow them, levels that survive a new run, and one change notice per batch.
#include <gtest/gtest.h>

#include "Hydrograph.h"
#include "HydrographStyle.h"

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

}  // namespace
