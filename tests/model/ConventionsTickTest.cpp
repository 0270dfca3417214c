// SPDX-License-Identifier: GPL-3.0-or-later
// The tick under the textbook conventions: each mean flow depth against the
// closed form of a single fall, Dumm's series starting the fall where the
// recharge left it, the conventions' refusals, and the drain discharge
// against the water the falling table gives up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/ModelError.h"
#include "tests/model/SimulationFixture.h"
#include "model/TickSteps.h"

namespace vadorim::testing {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The defaults: L 38 m, K 0.5 m/day, mi 5 %, D 1 m; a rain lifts the table 0.2 m.
long double alphaFor(long double Deq)
{
    return kPi * kPi * 0.5L * Deq / (0.05L * 38 * 38);
}

struct RainRig : SimulationRig {
    explicit RainRig(const ModelConventions &conventions)
    {
        simulation.setConventions(conventions);
        controls.checkRain();
        start();
    }
};

TEST(ConventionsTick, EachMeanFlowDepthAgainstTheClosedFormOfOneFall)
{
    // Tick 1 recharges from a flat table (h0 0.2 m, ht 0); tick 2 runs at
    // t = 0.01 with Deq from those heads; tick 3 with tick 2's head.
    struct Case {
        MeanFlowDepth rule;
        long double deqTick2;  // hand-worked: D + share of (h0 + ht) = 1 + share of 0.2
        long double headShare;  // of (h0 + ht); -1: of h0 alone
    };
    const Case cases[] = {
        {MeanFlowDepth::HalfMeanHead, 1.1L, 0.5L},
        {MeanFlowDepth::QuarterMeanHead, 1.05L, 0.25L},
        {MeanFlowDepth::HalfStartHead, 1.1L, -1},
        {MeanFlowDepth::DepthOnly, 1.0L, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.rule).key));
        ModelConventions conventions;
        conventions.meanFlowDepth = c.rule;
        RainRig rig(conventions);
        rig.run(2);
        const long double head2 = 1.16L * 0.2L * std::exp(-alphaFor(c.deqTick2) * 0.01L);
        EXPECT_NEAR(rig.state().Deq, static_cast<double>(c.deqTick2), 1e-15);
        EXPECT_NEAR(rig.state().ht, static_cast<double>(head2), 1e-15);

        rig.run(1);
        const long double deq3 = c.headShare < 0 ? 1 + 0.1L : 1 + c.headShare * (0.2L + head2);
        EXPECT_NEAR(rig.state().Deq, static_cast<double>(deq3), 1e-15);
        EXPECT_NEAR(rig.state().ht, static_cast<double>(1.16L * 0.2L * std::exp(-alphaFor(deq3) * 0.02L)), 1e-15);
    }
}

TEST(ConventionsTick, ConstantDepthsFollowTheClosedFormToTheCheckDay)
{
    struct Case {
        MeanFlowDepth rule;
        long double Deq;
    };
    for (const Case c : {Case{MeanFlowDepth::HalfStartHead, 1.1L}, Case{MeanFlowDepth::DepthOnly, 1.0L}}) {
        SCOPED_TRACE(std::string(nameOf(c.rule).key));
        ModelConventions conventions;
        conventions.meanFlowDepth = c.rule;
        RainRig rig(conventions);
        for (int tick = 1; tick <= 302; ++tick) {
            const double t = rig.state().t;
            rig.run(1);
            if (tick > 1) {
                ASSERT_NEAR(rig.state().ht, static_cast<double>(1.16L * 0.2L * std::exp(-alphaFor(c.Deq) * t)), 1e-15);
            }
        }
        EXPECT_TRUE(rig.simulation.lastTickEvents().drewCheckDaySnapshot);
    }
}

TEST(ConventionsTick, DummSeriesStartsTheFallWhereTheRechargeLeftIt)
{
    ModelConventions conventions;
    conventions.decay = HeadDecay::DummSeries;
    SimulationRig rig;
    rig.simulation.setConventions(conventions);
    rig.start(702);  // the second irrigation has just been counted
    const double h0 = rig.state().h0;
    rig.run(1);
    // No jump to 1.16 h0: the head starts just under h0 and falls.
    EXPECT_LT(rig.state().ht, h0);
    const long double tau = static_cast<long double>(rig.state().alpha) * 0.01L;
    EXPECT_NEAR(rig.state().ht, static_cast<double>(h0 * (1 - 192 * tau * tau / std::pow(kPi, 4))), 1e-15);
}

TEST(ConventionsTick, RefusalsNameTheInputAndLeaveTheTimeAlone)
{
    using Input = FormControls::Input;
    struct Case {
        const char *what;
        ModelConventions conventions;
        Input typed;
        const char *text;
        const char *message;
        std::optional<Input> blamed;
    };
    const ModelConventions radius01{MeanFlowDepth::HalfMeanHead, 0.1, HeadDecay::SingleTerm};
    const ModelConventions radius0{MeanFlowDepth::HalfMeanHead, 0.0, HeadDecay::SingleTerm};
    const ModelConventions series{MeanFlowDepth::HalfMeanHead, std::nullopt, HeadDecay::DummSeries};
    const Case cases[] = {
        {"radius 0", radius0, Input::D, "1", kDrainRadiusNotPositiveMessage, std::nullopt},
        {"radius at D", radius01, Input::D, "0,1", kDrainRadiusNotBelowDepthMessage, Input::D},
        {"D below 0", radius01, Input::D, "-1", kNegativeDepthForEquivalentMessage, Input::D},
        {"L under e^1.15 r0", radius01, Input::L, "0,3", kNoEquivalentDepthMessage, Input::L},
        {"series with K below 0", series, Input::K, "-0,5", kNegativeDecayTimeMessage, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SimulationRig rig;
        rig.start(3);
        rig.simulation.setConventions(c.conventions);
        rig.type(c.typed, c.text);
        const double t = rig.state().t;
        EXPECT_EQ(rig.failingTick(), c.message);
        EXPECT_EQ(rig.simulation.failedInput(), c.blamed);
        EXPECT_EQ(rig.state().t, t);
    }
}

TEST(ConventionsTick, TheDefaultConventionsAreTheOriginalModelBitForBit)
{
    SimulationRig original;
    SimulationRig chosen;
    chosen.simulation.setConventions(ModelConventions{});
    original.start();
    chosen.start();
    for (int tick = 0; tick < 1500; ++tick) {
        original.run(1);
        chosen.run(1);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(original.state().ht), std::bit_cast<std::uint64_t>(chosen.state().ht));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(original.state().Deq), std::bit_cast<std::uint64_t>(chosen.state().Deq));
    }
}

// The drain discharge of one fall with a constant Deq, integrated over time,
// against the porosity times the fall of the water table's mean height: the
// water the drains take is the water the soil gives up. The mean height is
// the decay curve's own profile's: (2/pi) ht for the single term's sine; for
// Dumm's series h0 (384/pi^6) sum (k^2 pi^2 - 8)/k^6 e^(-k^2 alpha t).
long double meanHeight(HeadDecay decay, long double h0, long double alpha, long double t)
{
    if (decay == HeadDecay::SingleTerm)
        return 2 / kPi * 1.16L * h0 * std::exp(-alpha * t);
    long double sum = 0;
    for (int k = 1; k < 2001; k += 2)
        sum += (k * k * kPi * kPi - 8) / std::pow(static_cast<long double>(k), 6) * std::exp(-k * k * alpha * t);
    return h0 * 384 / std::pow(kPi, 6) * sum;
}

// A fall from h0 = 0.3 m at the default spacing, conductivity, porosity and
// depth, at t = 0, with a constant Deq = D = 1 m.
TModelState fallAtTheDefaults(const ModelConventions &conventions)
{
    TModelState s;
    s.L = 38;
    s.K = 0.5;
    s.mi = 5;
    s.D = 1;
    s.h0 = 0.3;
    updateReactionFactor(s, conventions);
    return s;
}

TEST(ConventionsTick, DischargeOverAFallIsTheWaterTheTableGivesUp)
{
    for (const HeadDecay decay : {HeadDecay::SingleTerm, HeadDecay::DummSeries}) {
        SCOPED_TRACE(std::string(nameOf(decay).key));
        const ModelConventions conventions{MeanFlowDepth::DepthOnly, std::nullopt, decay};
        TModelState s = fallAtTheDefaults(conventions);
        // Simpson's rule from t1 to t2, fine enough for 1e-10.
        const long double t1 = 0.5L, t2 = 7;
        const int steps = 20000;
        const long double dt = (t2 - t1) / steps;
        long double drained = 0;
        for (int k = 0; k <= steps; ++k) {
            s.t = static_cast<double>(t1 + k * dt);
            s.ht = fallingHead(s, conventions);
            const long double weight = k == 0 || k == steps ? 1 : (k % 2 ? 4 : 2);
            drained += weight * drainDischarge(s, conventions);
        }
        drained *= dt / 3;  // mm
        const long double given = 0.05L * (meanHeight(decay, 0.3L, s.alpha, t1) - meanHeight(decay, 0.3L, s.alpha, t2)) * 1000;
        EXPECT_NEAR(static_cast<double>(drained / given), 1.0, 1e-9);
    }
}

TEST(ConventionsTick, SeriesDischargeStartsAtSixteenKDeqH0OverLSquared)
{
    const ModelConventions conventions{MeanFlowDepth::DepthOnly, std::nullopt, HeadDecay::DummSeries};
    const TModelState s = fallAtTheDefaults(conventions);
    EXPECT_NEAR(drainDischarge(s, conventions), 16 * 0.5 * 1.0 * 0.3 / (38.0 * 38.0) * 1000, 1e-15);
}

}  // namespace
}  // namespace vadorim::testing
