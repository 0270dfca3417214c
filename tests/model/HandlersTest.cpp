// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's creation and its three buttons do to the state and the chart.
#include <gtest/gtest.h>

#include "tests/model/SimulationFixture.h"

namespace vadorim::testing {
namespace {

// The fixture's rig supplies the simulation, its controls, the chart and the helpers that type,
// start, run and read them; the RunDay test below needs none of it.
class Handlers : public SimulationFixture {};

TEST_F(Handlers, CreationLeavesOnlyTheTwoDrainsAtTheDefaultSpacing)
{
    // A window and chart of its own, apart from the fixture's, so creation is seen from a state
    // that has not ticked.
    HeadlessControls controlsAsLoaded(",");
    TChart freshChart;
    loadChart1(freshChart);
    freshChart.SeriesList(kLiveSeries).AddXY(1, 1);  // something to clear
    // Rain is checked first so the expectation below shows that creation turns irrigation back on.
    controlsAsLoaded.checkRain();
    Simulation fresh(freshChart, controlsAsLoaded, ",");
    fresh.FormCreate();

    EXPECT_TRUE(controlsAsLoaded.irrigationChecked());
    EXPECT_FALSE(controlsAsLoaded.timerEnabled());
    EXPECT_EQ(controlsAsLoaded.timeText(), "");
    EXPECT_EQ(controlsAsLoaded.countText(), "3");
    for (std::size_t index : {kLiveSeries, kIntervalSeries, kRootZoneSeries, kCheckDaySeries})
        EXPECT_EQ(freshChart.SeriesList(index).Count(), 0u);
    const auto &drains = freshChart.SeriesList(kDrainSeries);
    ASSERT_EQ(drains.Count(), 2u);
    EXPECT_EQ(drains.XValues()[0], 0.0);
    EXPECT_EQ(drains.XValues()[1], 38.0);
    EXPECT_EQ(freshChart.LeftAxis.Maximum(), 0.0);  // an empty range until the first tick
    EXPECT_EQ(freshChart.LeftAxis.Minimum(), 0.0);
    EXPECT_EQ(freshChart.BottomAxis.Maximum(), 38.0);
}

TEST_F(Handlers, DrainsFollowTheSpacingOnlyOnceATickGetsThatFar)
{
    type(Input::L, "50");
    type(Input::mi, "0");  // fails before the drains move
    start();
    // The failing tick stops before the drains are placed, so the second drain keeps the old 38 m.
    EXPECT_EQ(failingTick(), "Floating point division by zero");
    EXPECT_EQ(series(kDrainSeries).XValues()[1], 38.0);
    type(Input::mi, "5");
    // One good tick moves the existing second drain to 50 m rather than adding a third.
    run(1);
    EXPECT_EQ(series(kDrainSeries).XValues()[1], 50.0);
    EXPECT_EQ(series(kDrainSeries).Count(), 2u);
}

TEST_F(Handlers, StopAndStartResumeTheRunWhereItStopped)
{
    // After 40 ticks the next is the 41st, whose day is (41 - 1) / 100 = 0.4, shown with the comma
    // separator as "0,4".
    start(40);
    const TModelState running = state();
    simulation.Button2Click();
    EXPECT_FALSE(controls.timerEnabled());
    simulation.Button1Click();
    EXPECT_TRUE(controls.timerEnabled());
    EXPECT_EQ(state().t, running.t);
    EXPECT_EQ(state().h0, running.h0);
    EXPECT_EQ(state().ht, running.ht);
    run(1);
    EXPECT_EQ(controls.timeText(), "0,4");
}

TEST_F(Handlers, StartPressedAgainRedrawsTheCheckDayCurve)
{
    // After 400 ticks an ordinary tick leaves the check-day curve's revision unchanged; only a
    // tick after Start is pressed again redraws it.
    start(400);
    const unsigned drawn = series(kCheckDaySeries).revision();
    run(1);
    EXPECT_EQ(series(kCheckDaySeries).revision(), drawn);
    simulation.Button1Click();
    run(1);
    EXPECT_NE(series(kCheckDaySeries).revision(), drawn);
    EXPECT_EQ(series(kCheckDaySeries).YValues()[76], state().ht);
}

TEST_F(Handlers, NewSimulationStartsExactlyLikeAFreshRun)
{
    start(50);
    simulation.Button3Click();
    for (std::size_t index : {kLiveSeries, kIntervalSeries, kRootZoneSeries, kCheckDaySeries})
        EXPECT_EQ(series(index).Count(), 0u);
    EXPECT_EQ(series(kDrainSeries).Count(), 2u);
    // Tick 50 showed day (50 - 1) / 100 = 0.49; the new simulation does not rewrite that text
    // itself.
    EXPECT_EQ(controls.timeText(), "0,49");  // the texts wait for the next tick
    EXPECT_EQ(controls.countText(), "1");

    SimulationRig freshRun;
    freshRun.start();
    // Compared tick by tick through the 702nd, where the first irrigation fires, so any state kept
    // from the earlier run would show as a difference.
    for (int tick = 1; tick <= 702; ++tick) {
        run(1);
        freshRun.run(1);
        ASSERT_EQ(controls.timeText(), freshRun.controls.timeText()) << "tick " << tick;
        ASSERT_EQ(controls.countText(), freshRun.controls.countText()) << "tick " << tick;
        ASSERT_EQ(state().h0, freshRun.state().h0) << "tick " << tick;
        ASSERT_EQ(state().ht, freshRun.state().ht) << "tick " << tick;
        ASSERT_EQ(series(kCheckDaySeries).Count(), freshRun.series(kCheckDaySeries).Count()) << "tick " << tick;
    }
    EXPECT_EQ(state().h0, freshRun.state().h0);
    EXPECT_EQ(controls.countText(), "2");
}

TEST_F(Handlers, NewSimulationAfterTheCheckDayStillDrawsItsCheckDayCurve)
{
    // By tick 500 the check day has passed (NPending is 0); the new simulation must still draw the
    // curve, here on its 302nd tick with 153 points.
    start(500);
    ASSERT_EQ(state().NPending, 0);
    simulation.Button3Click();
    run(301);
    EXPECT_EQ(series(kCheckDaySeries).Count(), 0u);
    run(1);
    EXPECT_EQ(series(kCheckDaySeries).Count(), 153u);
    EXPECT_EQ(state().h0, 0.2);
}

TEST_F(Handlers, NewSimulationLeavesTheTimerAsItWas)
{
    start(5);
    simulation.Button3Click();
    EXPECT_TRUE(controls.timerEnabled());
    simulation.Button2Click();
    simulation.Button3Click();
    EXPECT_FALSE(controls.timerEnabled());
}

TEST_F(Handlers, RunClockCountsTicksAcrossIrrigationsAndStartsAgainWithANewSimulation)
{
    start(702);  // the 702nd tick fires the first irrigation and resets t
    ASSERT_EQ(controls.countText(), "2");
    EXPECT_EQ(simulation.runTicks(), 702);
    // Ten more ticks give 712: the first irrigation resets t but not the run clock.
    run(10);
    EXPECT_EQ(simulation.runTicks(), 712);

    type(Input::K, "x");  // a failing tick does not move the clock
    failingTick();
    EXPECT_EQ(simulation.runTicks(), 712);
    type(Input::K, "0,5");

    simulation.Button3Click();
    EXPECT_EQ(simulation.runTicks(), 0);
    run(3);
    EXPECT_EQ(simulation.runTicks(), 3);
}

TEST(RunDay, IsWorkedFromTheTickCountWithoutAccumulatedRounding)
{
    // The day is (tick - 1) / 100 from the count, so tick 1000001 gives exactly 10000.0, which
    // adding 0.01 a million times would not.
    const struct {
        std::int64_t tick;
        double day;
    } cases[] = {
        {1, 0.0}, {2, 0.01}, {101, 1.0}, {702, 7.01}, {1000001, 10000.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tick);
        EXPECT_EQ(runDayOfTick(c.tick), c.day);
    }
}

}  // namespace
}  // namespace vadorim::testing
