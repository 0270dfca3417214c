// SPDX-License-Identifier: GPL-3.0-or-later
// The tick: the default run, rain, odd intervals and check-days, and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/FloatChecks.h"
#include "tests/model/SimulationFixture.h"

namespace vadorim::testing {
namespace {

double apex(const TChartSeries &s)
{
    return s.YValues()[s.Count() / 2];
}

class DefaultRun : public SimulationFixture {};

TEST_F(DefaultRun, FirstTickCountsTheStartRechargeAndDrawsAFlatTable)
{
    start(1);
    EXPECT_EQ(controls.timeText(), "0");
    EXPECT_EQ(controls.countText(), "1");
    EXPECT_TRUE(controls.irrigationControlsVisible());
    EXPECT_EQ(state().h0, 0.2);
    EXPECT_EQ(state().ht, 0.0);
    EXPECT_EQ(state().Deq, 1.0);
    EXPECT_EQ(state().StepCount, 152);
    EXPECT_EQ(state().t, 0.01);

    ASSERT_EQ(series(kLiveSeries).Count(), 153u);
    for (double y : series(kLiveSeries).YValues())
        ASSERT_EQ(y, 0.0);
    ASSERT_EQ(series(kRootZoneSeries).Count(), 153u);
    EXPECT_EQ(series(kRootZoneSeries).YValues()[0], 1.0 / 3.0);
    EXPECT_EQ(series(kIntervalSeries).Count(), 0u);
    EXPECT_EQ(series(kCheckDaySeries).Count(), 0u);

    EXPECT_EQ(chart.LeftAxis.Minimum(), -1.0);
    EXPECT_EQ(chart.LeftAxis.Maximum(), 1.0);
    EXPECT_EQ(chart.BottomAxis.Minimum(), 0.0);
    EXPECT_EQ(chart.BottomAxis.Maximum(), 38.0);
    const auto &drains = series(kDrainSeries);
    ASSERT_EQ(drains.Count(), 2u);
    EXPECT_EQ(drains.XValues()[1], 38.0);
}

TEST_F(DefaultRun, SecondTickJumpsToTheGloverHead)
{
    start(2);
    EXPECT_EQ(controls.timeText(), "0,01");
    EXPECT_DOUBLE_EQ(state().Deq, 1.1);
    // 1.16 * 0.2 m * exp(-alpha * 0.01 d), alpha = pi^2 * 0.5 * 1.1 / (0.05 * 38^2)
    const double alpha = M_PI * M_PI * 0.5 * 1.1 / (0.05 * 38 * 38);
    EXPECT_NEAR(state().alpha, alpha, 1e-15);
    EXPECT_NEAR(state().ht, 0.232 * std::exp(-alpha * 0.01), 1e-15);
    EXPECT_NEAR(apex(series(kLiveSeries)), state().ht, 1e-15);
}

TEST_F(DefaultRun, TimeBoxShowsTheAccumulatedRoundingError)
{
    const struct {
        int tick;
        const char *time;
    } rows[] = {{1, "0"}, {2, "0,01"}, {83, "0,820000000000001"}, {301, "2,99999999999998"},
                {302, "3,00999999999998"}, {701, "6,9999999999999"}, {702, "7,00999999999989"},
                {703, "0,01"}, {704, "0,02"}};
    simulation.Button1Click();
    int done = 0;
    for (const auto &row : rows) {
        run(row.tick - done);
        done = row.tick;
        SCOPED_TRACE(row.tick);
        EXPECT_EQ(controls.timeText(), row.time);
    }
}

TEST_F(DefaultRun, CheckDayCurveComesOnTick302AndTheIrrigationOn702)
{
    start(301);
    EXPECT_EQ(series(kCheckDaySeries).Count(), 0u);
    EXPECT_EQ(state().NPending, 1);
    run(1);
    ASSERT_EQ(series(kCheckDaySeries).Count(), 153u);
    EXPECT_NEAR(apex(series(kCheckDaySeries)), 0.182, 0.0005);
    EXPECT_EQ(state().NPending, 0);

    run(399);
    EXPECT_EQ(controls.countText(), "1");
    EXPECT_EQ(series(kIntervalSeries).Count(), 0u);
    run(1);  // tick 702
    EXPECT_EQ(controls.countText(), "2");
    ASSERT_EQ(series(kIntervalSeries).Count(), 153u);
    EXPECT_NEAR(apex(series(kIntervalSeries)), 0.133, 0.0005);
    EXPECT_EQ(apex(series(kIntervalSeries)), state().ht);
    EXPECT_NEAR(state().h0, 0.333, 0.0005);
    EXPECT_EQ(state().h0, storeDouble(0.2L + state().ht));
    EXPECT_EQ(state().NPending, 1);
    EXPECT_EQ(state().t, 0.01);
    // The live curve still shows the head before the recharge; the jump comes next tick.
    EXPECT_EQ(apex(series(kLiveSeries)), state().ht);
    run(1);
    EXPECT_NEAR(state().ht, 1.16 * state().h0, 0.001);
}

TEST_F(DefaultRun, RainFallsFromASingleRechargeAndHidesTheIrrigationControls)
{
    controls.checkRain();
    start(1);
    EXPECT_EQ(controls.countText(), "1");
    EXPECT_FALSE(controls.irrigationControlsVisible());
    EXPECT_EQ(state().h0, 0.2);
    EXPECT_EQ(state().TR, 1.0);

    unsigned checkDayRevision = series(kCheckDaySeries).revision();
    int checkDayDrawnOn = 0;
    for (int tick = 2; tick <= 2000; ++tick) {
        run(1);
        if (series(kCheckDaySeries).revision() != checkDayRevision) {
            EXPECT_EQ(checkDayDrawnOn, 0) << "LF (N) drawn again on tick " << tick;
            checkDayDrawnOn = tick;
            checkDayRevision = series(kCheckDaySeries).revision();
        }
    }
    EXPECT_EQ(checkDayDrawnOn, 302);
    EXPECT_EQ(controls.countText(), "1");
    EXPECT_EQ(series(kIntervalSeries).Count(), 0u);
    EXPECT_EQ(state().h0, 0.2);
    EXPECT_EQ(state().TR, storeDouble(state().t - 0.01L + 1.0L));
}

TEST_F(DefaultRun, BackToIrrigationFiresAtOnceWhenTheIntervalHasPassed)
{
    controls.checkRain();
    start(800);
    EXPECT_EQ(controls.countText(), "1");
    controls.checkIrrigation();
    run(1);
    EXPECT_EQ(controls.countText(), "2");
    EXPECT_TRUE(controls.irrigationControlsVisible());
    EXPECT_EQ(state().t, 0.01);
}

class OddInputs : public SimulationFixture {};

TEST_F(OddInputs, ZeroIntervalIrrigatesOnEveryTickAfterTheFirst)
{
    type(Input::TR, "0");
    start(1);
    EXPECT_EQ(controls.countText(), "1");
    EXPECT_EQ(series(kIntervalSeries).Count(), 0u);
    const double expectedH0[] = {0.2, 0.432, 0.700};
    EXPECT_EQ(state().h0, expectedH0[0]);
    for (int tick = 2; tick <= 3; ++tick) {
        SCOPED_TRACE(tick);
        run(1);
        EXPECT_EQ(controls.countText(), std::to_string(tick));
        EXPECT_EQ(controls.timeText(), "0,01");
        EXPECT_EQ(series(kIntervalSeries).Count(), 153u);
        EXPECT_NEAR(state().h0, expectedH0[tick - 1], 0.001);
    }
}

TEST_F(OddInputs, NegativeIntervalCountsTwiceOnTheFirstTick)
{
    type(Input::TR, "-1");
    start(1);
    EXPECT_EQ(controls.countText(), "2");
    ASSERT_EQ(series(kIntervalSeries).Count(), 153u);
    for (double y : series(kIntervalSeries).YValues())
        ASSERT_EQ(y, 0.0);
}

TEST_F(OddInputs, CheckDayAtOrBeforeZero)
{
    type(Input::N, "0");
    start(1);
    EXPECT_EQ(series(kCheckDaySeries).Count(), 0u);
    run(1);
    EXPECT_EQ(series(kCheckDaySeries).Count(), 153u);  // first tick with t above 0

    simulation.Button3Click();
    type(Input::N, "-1");
    run(1);
    ASSERT_EQ(series(kCheckDaySeries).Count(), 153u);  // at once, flat
    EXPECT_EQ(apex(series(kCheckDaySeries)), 0.0);

    // On an irrigation tick both snapshots come together.
    type(Input::TR, "0,505");
    run(50);
    const unsigned interval = series(kIntervalSeries).revision();
    const unsigned checkDay = series(kCheckDaySeries).revision();
    run(1);
    EXPECT_NE(series(kIntervalSeries).revision(), interval);
    EXPECT_NE(series(kCheckDaySeries).revision(), checkDay);
    EXPECT_EQ(apex(series(kIntervalSeries)), apex(series(kCheckDaySeries)));
}

TEST_F(OddInputs, NegativeConductivityMakesTheHeadGrowUntilItOverflows)
{
    type(Input::K, "-50");
    start(2);
    const double before = state().ht;
    run(1);
    EXPECT_GT(state().ht, before);
    type(Input::K, "-1e6");
    EXPECT_EQ(failingTick(), "Floating point overflow");
}

// A failing tick: the message, and what it leaves behind.
struct FailureCase {
    const char *name;
    std::vector<std::pair<FormControls::Input, const char *>> texts;
    bool newRun;  // press "Nova simulação" first, so the start recharge runs
    const char *message;
    bool pastTheAxes;  // fails after the axis ranges and the time were set
};

class Failures : public SimulationFixture {};

TEST_F(Failures, EndTheTickWhereTheyHappenAndRollNothingBack)
{
    using I = FormControls::Input;
    const FailureCase cases[] = {
        {"L not a number", {{I::L, "abc"}}, false, "'abc' is not a valid floating point value", false},
        {"K point under comma", {{I::K, "0.5"}}, false, "'0.5' is not a valid floating point value", false},
        {"N with a tab", {{I::N, "\t3"}}, false, "'\t3' is not a valid floating point value", false},
        {"hidden TR still read", {{I::TR, " x "}}, false, "' x ' is not a valid floating point value", false},
        {"R beyond a double", {{I::R, "1e400"}}, false, "Floating point overflow", false},
        {"L beyond 100 km", {{I::L, "100000,2"}}, false, "Espaçamento L acima do máximo de 100000 m", false},
        {"L of 2^61 m", {{I::L, "2305843009213693952"}}, false, "Invalid floating point operation", false},
        {"L of -2^61 m", {{I::L, "-2305843009213693952"}}, false, "Invalid floating point operation", false},
        {"mi zero", {{I::mi, "0"}}, false, "Floating point division by zero", false},
        {"L zero", {{I::L, "0"}}, false, "Floating point division by zero", false},
        {"K and mi zero", {{I::K, "0"}, {I::mi, "0"}}, false, "Invalid floating point operation", false},
        {"P below the bottom", {{I::P, "-2"}}, false, "Axis Maximum Value must be >= Minimum", false},
        {"bottom above P", {{I::D, "-2"}}, false, "Axis Minimum Value must be <= Maximum", false},
        {"L negative", {{I::L, "-5"}}, false, "Axis Maximum Value must be >= Minimum", false},
        {"rise beyond a double", {{I::R, "1e308"}, {I::mi, "1e-10"}}, true, "Floating point overflow", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SimulationRig rig;
        rig.start(400);
        if (c.newRun)
            rig.simulation.Button3Click();
        const TModelState before = rig.state();
        const std::string timeBefore = rig.controls.timeText();
        const double drainX = rig.series(kDrainSeries).XValues()[1];
        for (const auto &[input, text] : c.texts)
            rig.type(input, text);

        EXPECT_EQ(rig.failingTick(), c.message);
        EXPECT_EQ(rig.state().t, before.t) << "time advanced";
        EXPECT_EQ(rig.series(kRootZoneSeries).Count(), 0u) << "root-zone line not emptied";
        if (!c.pastTheAxes) {
            EXPECT_EQ(rig.controls.timeText(), timeBefore);
            EXPECT_EQ(rig.series(kDrainSeries).XValues()[1], drainX);
            EXPECT_EQ(rig.state().ht, before.ht);
        }
        // The same failure again on the next tick: nothing moves on.
        EXPECT_EQ(rig.failingTick(), c.message);
        EXPECT_EQ(rig.state().t, before.t);
    }
}

TEST_F(Failures, KeepTheValuesAlreadyReadAndTheFieldThatFailed)
{
    start(10);
    const double alphaBefore = state().alpha;
    const double rBefore = state().R;
    type(Input::L, "40");
    type(Input::R, "1e400");
    EXPECT_EQ(failingTick(), "Floating point overflow");
    EXPECT_EQ(state().L, 40.0);         // read before the failure
    EXPECT_EQ(state().StepCount, 160);  // computed before the failure
    EXPECT_EQ(state().R, rBefore);      // the field that overflowed keeps its value
    EXPECT_EQ(state().alpha, alphaBefore);

    type(Input::R, "10");
    type(Input::mi, "0");
    EXPECT_EQ(failingTick(), "Floating point division by zero");
    EXPECT_EQ(state().mi, 0.0);
    EXPECT_EQ(state().alpha, alphaBefore);  // alpha keeps its previous value

    // Corrected, the run goes on from where it stopped.
    type(Input::mi, "5");
    const double t = state().t;
    run(1);
    EXPECT_EQ(state().t, storeDouble(t + 0.01L));
}

TEST_F(Failures, AxisChecksSetTheTopBeforeTheBottom)
{
    start(1);
    type(Input::D, "-2");  // -D = 2 above P = 1
    EXPECT_EQ(failingTick(), "Axis Minimum Value must be <= Maximum");
    EXPECT_EQ(chart.LeftAxis.Maximum(), 1.0);
    EXPECT_EQ(chart.LeftAxis.Minimum(), -1.0);

    // A surface below the old bottom, over a new bottom that fits under it: the
    // bottom is lowered first and the tick goes through.
    type(Input::D, "5");
    type(Input::P, "-2");
    run(1);
    EXPECT_EQ(chart.LeftAxis.Minimum(), -5.0);
    EXPECT_EQ(chart.LeftAxis.Maximum(), -2.0);
    // Below the new bottom as well: refused by the top, checked first.
    type(Input::P, "-7");
    EXPECT_EQ(failingTick(), "Axis Maximum Value must be >= Minimum");
    EXPECT_EQ(chart.LeftAxis.Maximum(), -2.0);
}

TEST_F(Failures, ValidInputsRunAgainAfterTheBottomWasRaised)
{
    // A bottom above the drains (D negative) under a high surface is a sound range...
    start(1);
    type(Input::D, "-5");
    type(Input::P, "6");
    run(1);
    EXPECT_EQ(chart.LeftAxis.Minimum(), 5.0);
    // ...and going back to the defaults must not be refused by that old bottom.
    type(Input::D, "1");
    type(Input::P, "1");
    const double t = state().t;
    run(1);
    EXPECT_EQ(chart.LeftAxis.Minimum(), -1.0);
    EXPECT_EQ(chart.LeftAxis.Maximum(), 1.0);
    EXPECT_GT(state().t, t);
}

// With a spacing of one grid step the curve point beyond the second drain
// lies far down the parabola (y = -1.78 * 4 h at L = 0.13 m), so a head that
// fits a double can still give a curve point that does not. The tick must fail
// before it moves anything on, not half-way through drawing.
TEST_F(Failures, AHeadWhoseCurveOverflowsFailsBeforeTheTimeMoves)
{
    const struct {
        const char *interval;
        const char *what;
    } cases[] = {
        {"7", "live curve"},      // the fall goes on: only LF(t) would be drawn
        {"0", "interval curve"},  // an irrigation on tick 2: LF(TR) first, after t := 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SimulationRig rig;
        rig.type(Input::L, "0,13");
        rig.type(Input::K, "0");  // alpha = 0: the head stays at 1.16 h0
        rig.type(Input::R, "1e308");
        rig.type(Input::mi, "0,4");  // rise = 2.5e307 m
        rig.type(Input::TR, c.interval);
        rig.start(1);
        const TModelState before = rig.state();
        const unsigned liveRevision = rig.series(kLiveSeries).revision();
        const unsigned intervalRevision = rig.series(kIntervalSeries).revision();

        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_EQ(rig.failingTick(), "Floating point overflow");
            EXPECT_EQ(rig.state().t, before.t) << "time advanced";
            EXPECT_EQ(rig.state().IrrigationCount, before.IrrigationCount);
            EXPECT_EQ(rig.state().ht, before.ht);
            EXPECT_EQ(rig.series(kLiveSeries).revision(), liveRevision) << "live curve touched";
            EXPECT_EQ(rig.series(kIntervalSeries).revision(), intervalRevision) << "interval curve touched";
        }
        EXPECT_EQ(rig.series(kLiveSeries).Count(), 2u);

        // A wider spacing keeps the whole curve within the head: the run goes
        // on from where it stopped.
        rig.type(Input::L, "38");
        rig.run(1);
        EXPECT_EQ(rig.state().t, c.interval[0] == '0' ? 0.01 : storeDouble(before.t + 0.01L));
    }
}

TEST_F(Failures, SpacingAtTheLimitIsAccepted)
{
    type(Input::L, "100000");
    start(1);
    EXPECT_EQ(state().StepCount, 400000);
    EXPECT_EQ(series(kLiveSeries).Count(), 400001u);
}

TEST_F(Failures, DefaultCommaTextFailsUnderAPointSeparator)
{
    simulation.setDecimalSeparator(".");
    start();
    EXPECT_EQ(failingTick(), "'0,5' is not a valid floating point value");
    type(Input::K, "0.5");
    run(1);
    EXPECT_EQ(controls.timeText(), "0");
    run(1);
    EXPECT_EQ(controls.timeText(), "0.01");
}

}  // namespace
}  // namespace vadorim::testing
