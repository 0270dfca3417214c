// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis under the textbook conventions: the settled heads still those
// a run of the window shows, bit for bit; runs that can never settle said to
// be so at once; the spacing finder starting where the equivalent depth
// exists; the drainage coefficient the tick's own discharge; and the spacing
// a shallower mean flow depth gives with the drains on the barrier.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/analysis/AnalysisInputsFor.h"
#include "analysis/AnalysisMessages.h"
#include "model/NumberText.h"
#include "model/TickSteps.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

AnalysisInputs withConventions(AnalysisInputs inputs, const ModelConventions &conventions)
{
    inputs.conventions = conventions;
    return inputs;
}

const ModelConventions kQuarter{MeanFlowDepth::QuarterMeanHead, std::nullopt, HeadDecay::SingleTerm};
const ModelConventions kStartHead{MeanFlowDepth::HalfStartHead, 0.1, HeadDecay::SingleTerm};
const ModelConventions kDepthOnly{MeanFlowDepth::DepthOnly, std::nullopt, HeadDecay::SingleTerm};
const ModelConventions kSeries{MeanFlowDepth::HalfMeanHead, std::nullopt, HeadDecay::DummSeries};
const ModelConventions kTextbook{MeanFlowDepth::DepthOnly, 0.18, HeadDecay::DummSeries};

TEST(ConventionsAnalysis, SettledHeadsAreTheOnesARunOfTheWindowShows)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
    };
    const Case cases[] = {
        {"(h0 + ht)/4", withConventions(inputsFor(), kQuarter)},
        {"h0/2 with d'", withConventions(inputsFor({{Input::D, "3"}}), kStartHead)},
        {"D alone", withConventions(inputsFor({{Input::K, "1,5"}}), kDepthOnly)},
        {"series", withConventions(inputsFor(), kSeries)},
        {"series, D alone, d', rain", withConventions(inputsFor({{Input::D, "2"}}, true), kTextbook)},
        {"series, D alone, d', wide", withConventions(inputsFor({{Input::D, "4"}, {Input::L, "60"}}), kTextbook)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CycleRunResult run =
            runCycles(freshRunState(c.inputs, true), c.inputs.rain, c.inputs.conventions, {}, {}, {});
        ASSERT_TRUE(run.settled);
        expectCyclesAsShown(shownCycles(c.inputs, run.ticks), run);
        const Equilibrium settled = findEquilibrium(c.inputs);
        EXPECT_EQ(bits(settled.h0), bits(run.cycles[*run.settled].h0));
    }
}

TEST(ConventionsAnalysis, DrainageCoefficientIsTheLargestDischargeOfTheSettledCycle)
{
    for (const ModelConventions &conventions : {ModelConventions{}, kSeries, kTextbook}) {
        SCOPED_TRACE(std::string(nameOf(conventions.decay).key));
        AnalysisInputs inputs = withConventions(inputsFor({{Input::D, "2"}}), conventions);
        EXPECT_FALSE(findEquilibrium(inputs).maxDischarge) << "only when asked";
        inputs.withSteadyState = true;
        const Equilibrium settled = findEquilibrium(inputs);
        ASSERT_TRUE(settled.maxDischarge);

        // The same run tick by tick: a tick's discharge belongs to the cycle
        // counted before it, whose fall it ends or continues.
        SimulationRig rig;
        rig.simulation.setConventions(conventions);
        rig.type(Input::D, "2");
        rig.start();
        double largest = 0;
        for (std::int64_t tick = 0; tick < settled.ticks; ++tick) {
            const std::int32_t cycle = rig.state().IrrigationCount;
            rig.run(1);
            if (cycle == settled.cycles)
                largest = std::max(largest, *rig.simulation.tickDischarge());
        }
        EXPECT_EQ(bits(*settled.maxDischarge), bits(largest));
        // A settled cycle drains about what one irrigation adds: 10 mm over 7 days.
        EXPECT_GT(*settled.maxDischarge, 10.0 / 7.0);
    }
}

TEST(ConventionsAnalysis, RunsThatCanNeverSettleAreSaidToBeSoAtOnce)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        Message message;
    };
    const Case cases[] = {
        {"D alone, on the barrier", withConventions(inputsFor({{Input::D, "0"}}), kDepthOnly),
         constantDepthNeverDrains()},
        {"D alone, on the barrier, series",
         withConventions(inputsFor({{Input::D, "0"}}), ModelConventions{MeanFlowDepth::DepthOnly, {}, HeadDecay::DummSeries}),
         constantDepthNeverDrains()},
        // alpha = pi^2 0.1 / (0.05 38^2) = 0.0137/day: 7 days keep 1.16 e^(-0.096) > 1 of each head.
        {"D alone, slow soil", withConventions(inputsFor({{Input::K, "0,1"}}), kDepthOnly), constantDepthNeverSettles()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            findEquilibrium(c.inputs);
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::NotConverged);
            EXPECT_EQ(failure.message(), c.message);
        }
    }
    // The series lets every fall end below where it started: the slow soil settles.
    const ModelConventions slowSeries{MeanFlowDepth::DepthOnly, std::nullopt, HeadDecay::DummSeries};
    EXPECT_NO_THROW(findEquilibrium(withConventions(inputsFor({{Input::K, "0,1"}}), slowSeries)));
    // A single rain has no equilibrium to reach: it is answered.
    EXPECT_NO_THROW(findEquilibrium(withConventions(inputsFor({{Input::D, "0"}}, true), kDepthOnly)));
}

TEST(ConventionsAnalysis, FinderStartsWhereTheEquivalentDepthExists)
{
    struct Case {
        std::optional<double> radius;
        std::int64_t smallest;  // cm: the first above e^1.15 r0
    };
    for (const Case c : {Case{std::nullopt, 25}, Case{0.05, 25}, Case{0.1, 32}, Case{0.5, 158}}) {
        SCOPED_TRACE(c.radius ? std::to_string(*c.radius) : "no radius");
        ModelConventions conventions;
        conventions.drainRadius = c.radius;
        EXPECT_EQ(smallestCentimetresFor(conventions), c.smallest);
        const SpacingLimit limit = findLargestSpacing(withConventions(inputsFor({{Input::D, "2"}}), conventions));
        ASSERT_EQ(limit.outcome, SpacingLimit::Outcome::Found);
        EXPECT_GT(*limit.spacing, c.smallest / 100.0);
    }
}

TEST(ConventionsAnalysis, OnTheBarrierHalfTheMeanHeadGivesSpacingsRootTwoNarrower)
{
    // D = 0: alpha goes with Deq / L^2, so halving Deq takes the same heads
    // at L / sqrt(2); the two answers differ by the centimetres they are rounded to.
    const AnalysisInputs onBarrier = inputsFor({{Input::D, "0"}});
    const double half = *findLargestSpacing(onBarrier).spacing;
    const double quarter = *findLargestSpacing(withConventions(onBarrier, kQuarter)).spacing;
    EXPECT_NEAR(half / quarter, std::sqrt(2.0), 0.02 / quarter);
}

}  // namespace
}  // namespace vadorim::testing
