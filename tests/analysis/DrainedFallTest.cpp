// SPDX-License-Identifier: GPL-3.0-or-later
// Falls that drain to 0 long before the next recharge: their ticks are skipped
// to the next recharge or snapshot, and everything still equals a run of the
// window's tick bit for bit. The tick cap counts skipped ticks and names what
// it stopped: one interval longer than the cap, or the spacing finder at a spacing.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "tests/analysis/AnalysisInputsFor.h"
#include "analysis/AnalysisMessages.h"
#include "analysis/CycleRun.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

SimulationRig &typeInto(SimulationRig &rig, const AnalysisInputs &inputs)
{
    for (std::size_t k = 0; k < inputs.texts.size(); ++k)
        rig.type(static_cast<Input>(k), inputs.texts[k]);
    if (inputs.rain)
        rig.controls.checkRain();
    return rig;
}

// Skipping from a drained state leaves the state that ticking through leaves,
// and stops just before the tick that recharges or draws a snapshot.
TEST(DrainedFall, SkippedTicksLeaveTheStateOfTickingThrough)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        int drainTicks;           // ticks run before skipping; the head is 0 by then
        std::int64_t stopTick;    // counted from the start of the skip
        bool stopsAtTheStopTick;  // rather than before a recharge or snapshot
    };
    const Case cases[] = {
        {"up to the end of a long interval", inputsFor({{Input::L, "2"}, {Input::TR, "400"}}), 5000, 100000, false},
        {"up to a late check-day", inputsFor({{Input::L, "2"}, {Input::TR, "400"}, {Input::N, "200"}}), 5000,
         100000, false},
        {"up to the stop tick", inputsFor({{Input::L, "2"}, {Input::TR, "400"}}), 5000, 1234, true},
        {"no recharge at all", inputsFor({{Input::R, "0"}, {Input::TR, "50"}}), 3, 100000, false},
        {"rain, up to its check-day", inputsFor({{Input::L, "2"}, {Input::N, "300"}}, true), 5000, 100000, false},
        {"rain after its check-day", inputsFor({{Input::L, "2"}, {Input::N, "5"}}, true), 5000, 20000, true},
        {"point separator", inputsFor({{Input::L, "1.5"}, {Input::TR, "300.5"}, {Input::K, "0.5"}}, false, "."),
         5000, 100000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimulationRig rig(c.inputs.decimalSeparator);
        typeInto(rig, c.inputs).start(c.drainTicks);
        ASSERT_EQ(rig.state().ht, 0.0);

        TModelState skipped = rig.state();
        std::int64_t ticks = 0;
        const bool stillDrained = skipDrainedTicks(skipped, c.inputs.rain, ticks, c.stopTick);
        EXPECT_EQ(stillDrained, c.stopsAtTheStopTick);
        EXPECT_GT(ticks, 0);
        if (c.stopsAtTheStopTick) {
            EXPECT_EQ(ticks, c.stopTick);
        }

        rig.run(static_cast<int>(ticks));
        const TModelState &ticked = rig.state();
        for (double TModelState::*field : {&TModelState::t, &TModelState::TR, &TModelState::h0, &TModelState::ht,
                                           &TModelState::alpha, &TModelState::Deq}) {
            EXPECT_EQ(bits(skipped.*field), bits(ticked.*field));
        }
        EXPECT_EQ(skipped.NPending, ticked.NPending);
        EXPECT_EQ(skipped.IrrigationCount, ticked.IrrigationCount);

        // The next tick is the one left to the caller: it recharges or snapshots.
        const std::int32_t count = ticked.IrrigationCount;
        const std::int32_t pending = ticked.NPending;
        rig.run(1);
        EXPECT_EQ(rig.state().IrrigationCount != count || rig.state().NPending != pending, !stillDrained);
    }
}

// Every cycle holds the very doubles a run of the window's tick shows, over
// long drained falls, short intervals, rain and irrigation.
TEST(DrainedFall, HeadsEqualAPlainTickByTickRunBitForBit)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
    };
    const Case cases[] = {
        {"long interval, narrow spacing", inputsFor({{Input::L, "2"}, {Input::TR, "400"}})},
        {"check-day late in the drained fall", inputsFor({{Input::L, "2"}, {Input::TR, "400"}, {Input::N, "350"}})},
        {"check-day after the interval", inputsFor({{Input::L, "2"}, {Input::TR, "400"}, {Input::N, "450"}})},
        {"short interval, drained before it ends", inputsFor({{Input::L, "0,5"}, {Input::TR, "2"}})},
        {"an irrigation every tick", inputsFor({{Input::L, "0,5"}, {Input::TR, "0"}, {Input::N, "-1"}})},
        {"no recharge", inputsFor({{Input::R, "0"}, {Input::TR, "50"}})},
        {"point separator", inputsFor({{Input::L, "1.5"}, {Input::TR, "300.5"}, {Input::K, "0.5"}}, false, ".")},
        {"deep layer, big recharge",
         inputsFor({{Input::L, "3"}, {Input::D, "6"}, {Input::R, "80"}, {Input::TR, "250"}})},
        {"rain, late check-day", inputsFor({{Input::L, "2"}, {Input::N, "900"}}, true)},
        {"rain, no recharge", inputsFor({{Input::R, "0"}, {Input::N, "100"}}, true)},
        {"rain, short fall", inputsFor({{Input::L, "0,5"}, {Input::N, "2,5"}}, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CycleRunResult run = runCycles(freshRunState(c.inputs, true), c.inputs.rain, {}, {}, {});
        const std::vector<ShownCycle> shown = shownCycles(c.inputs, run.ticks);
        expectCyclesAsShown(shown, run);
    }
}

// A head of 0 on a rising water table (a negative conductivity with nothing to
// lift it) is no drained fall: e^(-alpha t) still grows, and the tick that
// overflows fails the cycles as it fails the window's run, long before the
// cap, and long before the interval ends. (The analysis refuses such a field
// before running any cycle; the cycles still run whatever the tick runs.)
TEST(DrainedFall, AGrowingFactorIsNotSkipped)
{
    const AnalysisInputs inputs =
        inputsFor({{Input::K, "-0,5"}, {Input::R, "0"}, {Input::L, "0,5"}, {Input::TR, "1e6"}});
    SimulationRig rig;
    typeInto(rig, inputs).start();
    std::string tickMessage;
    for (int tick = 0; tick < 10000 && tickMessage.empty(); ++tick) {
        try {
            rig.simulation.Timer1Timer();
        } catch (const std::exception &failure) {
            tickMessage = failure.what();
        }
    }
    ASSERT_EQ(tickMessage, kOverflowMessage);
    try {
        runCycles(freshRunState(inputs, true), false, {}, {10000, 50000}, {});
        ADD_FAILURE() << "no failure";
    } catch (const AnalysisError &failure) {
        EXPECT_EQ(failure.kind(), AnalysisError::Kind::Input);
        EXPECT_EQ(std::string(failure.what()), tickMessage);
    }
}

// The long intervals of a field study, with the default caps: the settled
// heads as they were, and an interval longer than the cap named by its TR.
TEST(DrainedFall, LongIntervalsAtTheDefaultCaps)
{
    const Equilibrium month = findEquilibrium(inputsFor({{Input::TR, "30000"}}));
    EXPECT_EQ(month.h0, 0.2) << "the fall drains to 0 before each recharge";
    ASSERT_TRUE(month.hBefore);
    EXPECT_EQ(*month.hBefore, 0.0);
    ASSERT_TRUE(month.hCheckDay);
    EXPECT_EQ(bits(*month.hCheckDay), bits(0.18158785808848371));
    EXPECT_EQ(month.cyclesTo1mm, 1);
    EXPECT_EQ(month.cycles, 2);
    EXPECT_EQ(month.ticks, 6000003);

    for (const auto &question : {+[](const AnalysisInputs &inputs) { findEquilibrium(inputs); },
                                 +[](const AnalysisInputs &inputs) { findLargestSpacing(inputs); }}) {
        try {
            question(inputsFor({{Input::TR, "1e6"}}));
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::NotConverged);
            EXPECT_EQ(std::string(failure.what()),
                      "Um só intervalo (TR = 1e6) passa do limite de 50000000 tiques da análise");
        }
    }
}

TEST(DrainedFall, TheTickCapSaysWhatItStopped)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        AnalysisLimits limits;
        std::string equilibrium;  // the message of the settled heads
        std::string spacing;      // and of the spacing finder
    };
    const Case cases[] = {
        {"an interval longer than the cap, TR as it reads",
         inputsFor({{Input::L, "2"}, {Input::TR, " 1000 "}}),
         {10000, 50000},
         intervalBeyondTickCapMessage("1000", 50000),
         intervalBeyondTickCapMessage("1000", 50000)},
        // The head is still falling at the cap: the heads had not settled.
        {"cap before the fall drains",
         inputsFor({{Input::TR, "100000"}}),
         {10000, 30000},
         notConvergedInTicksMessage(30000),
         intervalBeyondTickCapMessage("100000", 30000)},
        {"rain", inputsFor({{Input::L, "2"}, {Input::N, "1000"}}, true), {10000, 50000},
         checkDayNotReachedMessage(50000), checkDayNotReachedMessage(50000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            findEquilibriumWithin(c.inputs, c.limits);
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::NotConverged);
            EXPECT_EQ(std::string(failure.what()), c.equilibrium);
        }
        try {
            findLargestSpacingWithin(c.inputs, c.limits);
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::NotConverged);
            EXPECT_EQ(std::string(failure.what()), c.spacing);
        }
    }
}

// The spacing finder names the spacing whose heads did not settle within the
// cap: typed into L, it stops the settled heads at the same cap.
TEST(DrainedFall, TheSpacingFinderNamesTheSpacingAtTheCap)
{
    for (const std::string separator : {",", "."}) {
        SCOPED_TRACE("separator " + separator);
        const AnalysisInputs inputs = inputsFor({{Input::TR, "30"}}, false, separator);
        const AnalysisLimits limits{10000, 20000};
        try {
            findLargestSpacingWithin(inputs, limits);
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::NotConverged);
            ASSERT_EQ(failure.message().values.size(), 2u);
            const std::string spacing = failure.message().values[1];
            EXPECT_EQ(failure.message(), spacingSearchNotConverged(20000, spacing));
            EXPECT_NE(spacing.find(separator), std::string::npos) << spacing;

            AnalysisInputs typed = inputs;
            typed.texts[static_cast<std::size_t>(Input::L)] = spacing;
            try {
                findEquilibriumWithin(typed, limits);
                ADD_FAILURE() << "the heads settle at L = " << spacing;
            } catch (const AnalysisError &atSpacing) {
                EXPECT_EQ(std::string(atSpacing.what()), notConvergedInTicksMessage(20000));
            }
        }
    }
}

// Skipped ticks are asked about like any other, every 100,000 ticks.
TEST(DrainedFall, SkippedTicksAreStillAskedWhetherToGoOn)
{
    const AnalysisInputs drains = inputsFor({{Input::L, "2"}, {Input::TR, "100000"}});
    int asked = 0;
    EXPECT_THROW(findEquilibriumWithin(drains, {10000, 350000}, [&] { return ++asked > 2; }), AnalysisCancelled);
    EXPECT_EQ(asked, 3) << "asked at ticks 0, 100000 and 200000";

    asked = 0;
    EXPECT_THROW(findEquilibriumWithin(drains, {10000, 350000}, [&] { return ++asked > 100; }), AnalysisError);
    EXPECT_EQ(asked, 4) << "asked at ticks 0, 100000, 200000 and 300000";
}

}  // namespace
}  // namespace vadorim::testing
