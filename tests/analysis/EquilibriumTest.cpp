// SPDX-License-Identifier: GPL-3.0-or-later
// The settled heads: the worked figures of the default inputs, agreement bit
// for bit with a plain tick-by-tick run, rain, a check-day that never comes,
// failing inputs, the caps and cancelling.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "tests/analysis/AnalysisInputsFor.h"
#include "analysis/AnalysisMessages.h"
#include "analysis/CycleRun.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

TEST(Equilibrium, DefaultInputsGiveTheWorkedFigures)
{
    const CycleRunResult run = runCycles(freshRunState(inputsFor(), true), false, {}, {}, {});
    const double h0[] = {0.2, 0.33267, 0.40986};
    const double hN[] = {0.18159, 0.29451, 0.35764};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("cycle " + std::to_string(k + 1));
        EXPECT_NEAR(run.cycles[k].h0, h0[k], 0.000005);
        ASSERT_TRUE(run.cycles[k].hCheckDay);
        EXPECT_NEAR(*run.cycles[k].hCheckDay, hN[k], 0.000005);
    }

    const Equilibrium settled = findEquilibrium(inputsFor());
    EXPECT_FALSE(settled.rain);
    EXPECT_NEAR(settled.h0, 0.4937, 0.00005);
    ASSERT_TRUE(settled.hCheckDay);
    EXPECT_NEAR(*settled.hCheckDay, 0.4242, 0.00005);
    ASSERT_TRUE(settled.hBefore);
    // The head before the next recharge is what that recharge adds its rise to.
    EXPECT_NEAR(settled.h0 - *settled.hBefore, 0.2, 1e-8);
    EXPECT_EQ(settled.rootZone, 1.0 / 3.0);
    ASSERT_TRUE(settled.meets);
    EXPECT_FALSE(*settled.meets) << "the default 38 m leaves the check-day head above the roots";
    ASSERT_TRUE(settled.cyclesTo1mm);
    EXPECT_EQ(*settled.cyclesTo1mm, 10);
    EXPECT_EQ(settled.cycles, static_cast<std::int32_t>(*run.settled + 1));
    EXPECT_EQ(settled.ticks, run.ticks);
}

TEST(Equilibrium, SettlesWhereH0MovesByNoMoreThanANanometre)
{
    const CycleRunResult run = runCycles(freshRunState(inputsFor(), true), false, {}, {}, {});
    const std::size_t k = *run.settled;
    ASSERT_GE(k, 1u);
    EXPECT_LE(std::fabs(run.cycles[k].h0 - run.cycles[k - 1].h0), 1e-9);
    for (std::size_t j = 1; j < k; ++j)
        EXPECT_GT(std::fabs(run.cycles[j].h0 - run.cycles[j - 1].h0), 1e-9) << "cycle " << j + 1;
    // It ran the settled cycle to its end and no further.
    EXPECT_EQ(run.cycles.size(), k + 2);
    EXPECT_TRUE(run.cycles[k].hBefore);

    const Equilibrium settled = findEquilibrium(inputsFor());
    const std::int32_t near = *settled.cyclesTo1mm;
    EXPECT_LE(std::fabs(run.cycles[static_cast<std::size_t>(near) - 1].h0 - settled.h0), 0.001);
    EXPECT_GT(std::fabs(run.cycles[static_cast<std::size_t>(near) - 2].h0 - settled.h0), 0.001);
}

// Every cycle the analysis runs holds the very doubles that a run of the
// window's tick shows at that cycle.
TEST(Equilibrium, HeadsEqualAPlainTickByTickRunBitForBit)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        bool fieldExists = true;  // false: the cycles run as the tick runs, the analysis refuses the field
    };
    const Case cases[] = {
        {"defaults", inputsFor()},
        {"point separator", inputsFor({{Input::K, "0.5"}, {Input::L, "33.49"}}, false, ".")},
        {"short interval", inputsFor({{Input::TR, "2,5"}, {Input::N, "1"}})},
        {"check-day on the irrigation tick", inputsFor({{Input::N, "-1"}}), false},
        {"an irrigation every tick", inputsFor({{Input::TR, "0"}, {Input::L, "5"}, {Input::N, "-1"}}), false},
        {"an irrigation every tick, the interval one tick", inputsFor({{Input::TR, "0,01"}, {Input::L, "5"}})},
        {"check-day never comes", inputsFor({{Input::TR, "0"}}), false},
        {"interval below zero", inputsFor({{Input::TR, "-1"}}), false},
        {"wide and deep", inputsFor({{Input::L, "80"}, {Input::D, "4"}, {Input::K, "1,3"}, {Input::R, "25"}})},
        {"rain", inputsFor({}, true)},
        {"rain, late check-day", inputsFor({{Input::N, "12,5"}, {Input::TR, "2"}}, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CycleRunResult run = runCycles(freshRunState(c.inputs, true), c.inputs.rain, {}, {}, {});
        const std::vector<ShownCycle> shown = shownCycles(c.inputs, run.ticks);
        expectCyclesAsShown(shown, run);
        if (::testing::Test::HasFatalFailure())
            return;
        if (!c.fieldExists) {
            EXPECT_THROW(findEquilibrium(c.inputs), AnalysisError);
            continue;
        }

        const Equilibrium settled = findEquilibrium(c.inputs);
        const ShownCycle &at = shown[*run.settled];
        EXPECT_EQ(bits(settled.h0), bits(at.h0));
        ASSERT_EQ(settled.hCheckDay.has_value(), at.hCheckDay.has_value());
        if (at.hCheckDay) {
            EXPECT_EQ(bits(*settled.hCheckDay), bits(*at.hCheckDay));
        }
        if (!c.inputs.rain) {
            ASSERT_TRUE(settled.hBefore && at.hBefore);
            EXPECT_EQ(bits(*settled.hBefore), bits(*at.hBefore));
        }
    }
}

TEST(Equilibrium, RainIsOneFallWithNoEquilibrium)
{
    const Equilibrium rain = findEquilibrium(inputsFor({}, true));
    EXPECT_TRUE(rain.rain);
    EXPECT_EQ(rain.h0, 0.2);
    ASSERT_TRUE(rain.hCheckDay);
    EXPECT_NEAR(*rain.hCheckDay, 0.18159, 0.000005);
    EXPECT_FALSE(rain.hBefore);
    EXPECT_FALSE(rain.cyclesTo1mm);
    ASSERT_TRUE(rain.meets);
    EXPECT_TRUE(*rain.meets);
    EXPECT_EQ(rain.cycles, 1);
    EXPECT_EQ(rain.ticks, 302) << "the check-day snapshot comes on the 302nd tick";
    // The interval box is hidden in rain, but the tick still reads it.
    const Equilibrium withHiddenInterval = findEquilibrium(inputsFor({{Input::TR, "1"}}, true));
    EXPECT_EQ(bits(*withHiddenInterval.hCheckDay), bits(*rain.hCheckDay));
}

TEST(Equilibrium, CheckDayAtOrAfterTheIntervalNeverComes)
{
    const struct {
        const char *N;
        const char *TR;
    } cases[] = {{"7", "7"}, {"9", "7"}, {"6,995", "6,998"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("N ") + c.N + ", TR " + c.TR);
        const Equilibrium settled = findEquilibrium(inputsFor({{Input::N, c.N}, {Input::TR, c.TR}}));
        EXPECT_FALSE(settled.hCheckDay);
        EXPECT_FALSE(settled.meets);
        EXPECT_TRUE(settled.hBefore) << "the rest of the equilibrium is still there";
        EXPECT_GT(settled.h0, 0.2);
    }
    EXPECT_EQ(checkDayNeverComesMessage("7", "7"), "O dia N (7) nunca chega: a irrigação vem antes (TR = 7)");
}

// The field is waterlogged when a settled head stands at or above the soil
// surface, P as typed; a head just below it is not. The rain's first head is
// exactly 0,2 m, so a surface of 0,2 m is reached and one of 0,21 m is not.
TEST(Equilibrium, WaterloggedWhenAHeadReachesTheSoilSurface)
{
    const struct {
        const char *name;
        AnalysisInputs inputs;
        double surface;
        bool waterlogged;
    } cases[] = {
        {"defaults", inputsFor(), 1.0, false},
        {"clay settles above the surface", inputsFor({{Input::K, "0,1"}, {Input::mi, "3"}}), 1.0, true},
        {"rain head at the surface", inputsFor({{Input::P, "0,2"}}, true), 0.2, true},
        {"rain head just below it", inputsFor({{Input::P, "0,21"}}, true), 0.21, false},
        {"irrigation head below a deep surface", inputsFor({{Input::P, "0,5"}}), 0.5, false},
        {"irrigation head above a shallow one", inputsFor({{Input::P, "0,45"}}), 0.45, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Equilibrium found = findEquilibrium(c.inputs);
        EXPECT_EQ(found.soilSurface, c.surface);
        EXPECT_EQ(found.waterlogged, c.waterlogged) << "h0 " << found.h0;
        EXPECT_EQ(found.waterlogged, found.h0 >= found.soilSurface) << "the settled h0 is the highest head shown";
    }
}

// The analysis fails where the window's first tick fails, with its message.
TEST(Equilibrium, FailsWithTheMessageOfTheFirstTick)
{
    struct Case {
        const char *name;
        std::initializer_list<Typed> typed;
        std::optional<Input> input;
    };
    const Case cases[] = {
        {"L does not read", {{Input::L, "abc"}}, Input::L},
        {"first failing input in reading order", {{Input::D, "x"}, {Input::R, "1,2,3"}}, Input::R},
        {"K beyond a double", {{Input::K, "1e400"}}, Input::K},
        {"N with a point under a comma locale", {{Input::N, "3.5"}}, Input::N},
        {"spacing above 100000 m", {{Input::L, "100000,2"}}, Input::L},
        {"spacing beyond a 64-bit step count", {{Input::L, "1e19"}}, Input::L},
        {"huge recharge", {{Input::R, "1e307"}, {Input::mi, "1e-10"}}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisInputs inputs = inputsFor(c.typed);
        SimulationRig rig;
        for (std::size_t k = 0; k < inputs.texts.size(); ++k)
            rig.type(static_cast<Input>(k), inputs.texts[k]);
        rig.start();
        const std::string tickMessage = rig.failingTick();
        try {
            findEquilibrium(inputs);
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::Input);
            EXPECT_EQ(std::string(failure.what()), tickMessage);
            EXPECT_EQ(failure.input(), c.input);
        }
    }
}

// The tick runs with any number, but only a field that can exist has an
// equilibrium: the first input that describes none is named, and why, before
// any tick runs. The spacing is left to the finder's own (Spacing tests).
TEST(Equilibrium, RefusesAFieldThatCannotExist)
{
    struct Case {
        const char *name;
        std::initializer_list<Typed> typed;
        bool rain;
        std::optional<Input> input;  // none: an answer
        const char *message;
    };
    const Case cases[] = {
        {"no porosity", {{Input::mi, "0"}}, false, Input::mi, "mi deve ser maior que 0"},
        {"a negative porosity", {{Input::mi, "-1"}}, false, Input::mi, "mi deve ser maior que 0"},
        {"no conductivity and no spacing: the first in the inputs' order", {{Input::L, "0"}, {Input::K, "0"}}, false,
         Input::L, "L deve ser maior que 0"},
        {"a negative conductivity", {{Input::K, "-0,5"}}, false, Input::K, "K deve ser maior que 0"},
        {"no recharge", {{Input::R, "0"}}, false, Input::R, "R deve ser maior que 0"},
        {"the drains above the surface", {{Input::P, "-2"}}, false, Input::P, "P deve ser maior que 0"},
        {"the drains at the surface", {{Input::P, "0"}}, false, Input::P, "P deve ser maior que 0"},
        {"a negative spacing", {{Input::L, "-3"}}, false, Input::L, "L deve ser maior que 0"},
        {"the barrier above the drains", {{Input::D, "-1"}}, false, Input::D, "D não pode ser negativo"},
        {"a check-day before the recharge", {{Input::N, "-1"}}, true, Input::N, "N não pode ser negativo"},
        {"an interval below zero", {{Input::TR, "-1"}}, false, Input::TR, "TR deve ser maior que 0"},
        {"no interval", {{Input::TR, "0"}}, false, Input::TR, "TR deve ser maior que 0"},
        // Rain reads no interval; a barrier at the drains and a check-day at the recharge exist.
        {"rain with no interval", {{Input::TR, "0"}}, true, std::nullopt, ""},
        {"the drains on the barrier, checked at the recharge", {{Input::D, "0"}, {Input::N, "0"}}, false, std::nullopt,
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            findEquilibrium(inputsFor(c.typed, c.rain));
            EXPECT_FALSE(c.input) << "an answer";
        } catch (const AnalysisError &failure) {
            ASSERT_TRUE(c.input) << failure.what();
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::Input);
            EXPECT_EQ(failure.input(), c.input);
            EXPECT_EQ(std::string(failure.what()), c.message);
        }
    }
}

TEST(Equilibrium, StopsAtTheCapsWithTheirMessage)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        AnalysisLimits limits;
        std::string message;
    };
    const Case cases[] = {
        {"cycle cap", inputsFor(), {5, 50000000}, "A análise não convergiu em 5 ciclos"},
        {"tick cap", inputsFor({{Input::TR, "100000"}}), {10000, 30000}, "A análise não convergiu em 30000 tiques"},
        {"rain never reaching its check-day",
         inputsFor({{Input::N, "1e300"}}, true),
         {10000, 30000},
         "A análise não chegou ao dia N em 30000 tiques"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            findEquilibriumWithin(c.inputs, c.limits);
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::NotConverged);
            EXPECT_EQ(std::string(failure.what()), c.message);
        }
    }
}

TEST(Equilibrium, AsksWhetherToGoOnEveryHundredThousandTicks)
{
    int asked = 0;
    const AnalysisInputs slow = inputsFor({{Input::TR, "100000"}});
    EXPECT_THROW(findEquilibriumWithin(slow, {10000, 350000}, [&] { return ++asked > 2; }), AnalysisCancelled);
    EXPECT_EQ(asked, 3) << "asked at ticks 0, 100000 and 200000";

    asked = 0;
    EXPECT_THROW(findEquilibriumWithin(slow, {10000, 350000}, [&] { return ++asked > 100; }), AnalysisError);
    EXPECT_EQ(asked, 4);

    const Equilibrium quick = findEquilibrium(inputsFor(), [] { return false; });
    EXPECT_EQ(bits(quick.h0), bits(findEquilibrium(inputsFor()).h0));
}

}  // namespace
}  // namespace vadorim::testing
