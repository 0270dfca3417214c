// SPDX-License-Identifier: GPL-3.0-or-later
// The head-over-time chart fed from the model: one point per tick that went
// through, at the tick's own day and head with its h0 and irrigation count; a
// marker on the tick that took the check-day snapshot, at the check-day heads a
// drainage student computes for the defaults; the root-zone level the tick
// drew; a new run from day 0.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "chart/Chart1Layout.h"
#include "model/HeadlessControls.h"
#include "chart/Hydrograph.h"
#include "session/RunRecorder.h"
#include "model/Simulation.h"
#include "chart/TChart.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;
using Point = HeadHistory::Point;

class RunRecorderTest : public ::testing::Test {
protected:
    RunRecorderTest()
    {
        loadChart1(chart);
        simulation.FormCreate();
        simulation.Button1Click();
    }

    // Runs ticks as the window does; returns the points the model gave.
    std::vector<Point> run(int ticks)
    {
        std::vector<Point> points;
        for (int k = 0; k < ticks; ++k) {
            recorder.beforeTick();
            try {
                simulation.Timer1Timer();
            } catch (const std::exception &) {
                continue;
            }
            recorder.afterTick();
            const TModelState &state = simulation.state();
            points.push_back({runDayOfTick(simulation.runTicks()), state.ht, state.h0, state.IrrigationCount});
        }
        return points;
    }

    static std::vector<Point> drawn(const HeadHistory &history)
    {
        std::vector<Point> points;
        history.forEachPoint(0, [&points](Point point) { points.push_back(point); });
        return points;
    }

    TChart chart;
    HeadlessControls controls{","};
    Simulation simulation{chart, controls, ","};
    Hydrograph hydrograph;
    RunRecorder recorder{simulation, controls, hydrograph};
};

TEST_F(RunRecorderTest, OnePointPerTickAtItsDayAndHead)
{
    const std::vector<Point> points = run(1500);
    ASSERT_EQ(hydrograph.heads().pointCount(), 1500u);
    EXPECT_EQ(drawn(hydrograph.heads()), points);
    EXPECT_EQ(points.front().x, 0.0);
    EXPECT_EQ(points.front().y, 0.0);  // the first tick computes the head before the first recharge
    EXPECT_DOUBLE_EQ(points.back().x, 14.99);
    // Fifteen days: three irrigations, each lifting h0.
    EXPECT_EQ(points.back().irrigations, 3);
    EXPECT_GT(points.back().h0, points[800].h0);
}

TEST_F(RunRecorderTest, MarkersAtTheCheckDayOfEveryIrrigation)
{
    run(3 * 701 + 10);
    const std::vector<Point> markers = drawn(hydrograph.checkDays());
    ASSERT_EQ(markers.size(), 3u);
    // The check-day heads of the first three cycles at the defaults.
    const double expected[] = {0.18159, 0.29451, 0.35764};
    for (std::size_t k = 0; k < markers.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(markers[k].y, expected[k], 5e-6);
        // The marker lies on the head line.
        bool onLine = false;
        hydrograph.heads().forEachPoint(
            0, [&](Point point) { onLine = onLine || (point.x == markers[k].x && point.y == markers[k].y); });
        EXPECT_TRUE(onLine);
    }
    // The first snapshot comes with the 302nd tick, 3.01 days into the run.
    EXPECT_DOUBLE_EQ(markers[0].x, 3.01);
}

TEST_F(RunRecorderTest, RainTakesOneCheckDaySnapshot)
{
    controls.checkRain();
    run(2000);
    EXPECT_EQ(hydrograph.checkDays().pointCount(), 1u);
    EXPECT_EQ(hydrograph.heads().pointCount(), 2000u);
}

TEST_F(RunRecorderTest, RootZoneLevelIsTheOneTheTickDrew)
{
    EXPECT_FALSE(hydrograph.rootZone());
    controls.setInputText(Input::P, "1,5");
    run(1);
    ASSERT_TRUE(hydrograph.rootZone());
    EXPECT_EQ(*hydrograph.rootZone(), chart.SeriesList(kRootZoneSeries).YValues()[0]);
    EXPECT_DOUBLE_EQ(*hydrograph.rootZone(), 0.5);
}

// The soil surface is the P the tick read, set with the root zone on the same tick.
TEST_F(RunRecorderTest, SoilSurfaceIsThePTheTickRead)
{
    controls.setInputText(Input::P, "1,5");
    EXPECT_FALSE(hydrograph.soilSurface());
    run(1);
    ASSERT_TRUE(hydrograph.soilSurface());
    EXPECT_EQ(*hydrograph.soilSurface(), simulation.state().P);
    EXPECT_EQ(*hydrograph.soilSurface(), 1.5);
    controls.setInputText(Input::P, "0,9");
    run(1);
    EXPECT_EQ(*hydrograph.soilSurface(), 0.9);
}

// The last cycles are counted in the interval the tick read; in rain mode,
// whose tick pushes TR ahead of the time, there is none.
TEST_F(RunRecorderTest, TheIntervalIsTheTRTheTickReadAndNoneInRain)
{
    EXPECT_FALSE(hydrograph.irrigationInterval());
    struct Case {
        const char *name;
        const char *interval;
        bool rain;
        std::optional<double> recorded;
    };
    const Case cases[] = {
        {"the default", "7", false, 7.0},
        {"typed during the run", "2,5", false, 2.5},
        {"rain", "7", true, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        controls.setInputText(Input::TR, c.interval);
        if (c.rain)
            controls.checkRain();
        run(150);
        EXPECT_EQ(hydrograph.irrigationInterval(), c.recorded);
    }
    // The last cycles of the rain run are the whole of it.
    hydrograph.showLastCycles();
    EXPECT_EQ(hydrograph.shownDays().upper, hydrograph.days().upper());
}

TEST_F(RunRecorderTest, AFailingTickAddsNothing)
{
    run(10);
    controls.setInputText(Input::K, "abc");
    run(5);
    EXPECT_EQ(hydrograph.heads().pointCount(), 10u);
    controls.setInputText(Input::K, "0,5");
    const std::vector<Point> points = run(1);
    // The run goes on where it stopped: the failed ticks took no time.
    EXPECT_DOUBLE_EQ(points.back().x, 0.10);
    EXPECT_EQ(hydrograph.heads().pointCount(), 11u);
}

TEST_F(RunRecorderTest, NewRunStartsAgainFromDayZero)
{
    struct Case {
        const char *name;
        bool told;  // the recorder is told of "Nova simulação", or finds out at the next tick
    };
    for (const Case &c : {Case{"told", true}, Case{"found out", false}}) {
        SCOPED_TRACE(c.name);
        run(500);
        simulation.Button3Click();
        if (c.told) {
            recorder.newRun();
            EXPECT_TRUE(hydrograph.heads().empty());
            EXPECT_TRUE(hydrograph.checkDays().empty());
        }
        const std::vector<Point> points = run(3);
        EXPECT_EQ(hydrograph.heads().pointCount(), 3u);
        EXPECT_EQ(points.front().x, 0.0);
        EXPECT_EQ(drawn(hydrograph.heads()), points);
    }
}

}  // namespace
}  // namespace vadorim::testing
