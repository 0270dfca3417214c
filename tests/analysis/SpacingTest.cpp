// SPDX-License-Identifier: GPL-3.0-or-later
// The largest spacing that meets the criterion: typing the answer meets it and
// one centimetre more does not, the ends of the search, the check-day that
// never comes, failures, and the early stop of a rising evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tests/analysis/AnalysisInputsFor.h"
#include "analysis/CycleRun.h"
#include "model/FloatChecks.h"
#include "model/NumberText.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// The spacing as a user types it, with two decimals and the inputs' separator.
std::string typed(double spacing, const std::string &separator)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", spacing);
    std::string result = text;
    result.replace(result.find('.'), 1, separator);
    return result;
}

bool meetsWhenTyped(AnalysisInputs inputs, const std::string &spacing)
{
    inputs.texts[static_cast<std::size_t>(Input::L)] = spacing;
    const Equilibrium settled = findEquilibrium(inputs);
    EXPECT_TRUE(settled.meets) << "no verdict at " << spacing;
    return settled.meets.value_or(false);
}

TEST(LargestSpacing, DefaultInputsGive33Point49Metres)
{
    // The spacing typed does not count, whatever it is: a student mends L with the answer.
    for (const char *typed : {"38", "-3", "0", "abc"}) {
        SCOPED_TRACE(typed);
        const SpacingLimit limit = findLargestSpacing(inputsFor({{Input::L, typed}}));
        EXPECT_EQ(limit.outcome, SpacingLimit::Outcome::Found);
        ASSERT_TRUE(limit.spacing);
        EXPECT_EQ(*limit.spacing, storeDouble(parseFloat("33,49", ",")));
    }
}

TEST(LargestSpacing, TypingTheAnswerMeetsAndOneCentimetreMoreDoesNot)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
    };
    const Case cases[] = {
        {"defaults", inputsFor()},
        {"L's text is ignored, even when it does not read", inputsFor({{Input::L, "abc"}})},
        {"point separator", inputsFor({{Input::K, "1.2"}, {Input::P, "1.5"}}, false, ".")},
        {"deep layer, long interval", inputsFor({{Input::D, "6"}, {Input::TR, "10"}, {Input::N, "4"}})},
        {"big recharge, high surface", inputsFor({{Input::R, "40"}, {Input::P, "3"}, {Input::mi, "12"}})},
        {"rain", inputsFor({{Input::P, "0,6"}}, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SpacingLimit limit = findLargestSpacing(c.inputs);
        ASSERT_EQ(limit.outcome, SpacingLimit::Outcome::Found);
        const double spacing = *limit.spacing;
        EXPECT_EQ(spacing, std::floor(spacing * 100 + 0.5) / 100) << "whole centimetres";
        EXPECT_TRUE(meetsWhenTyped(c.inputs, typed(spacing, c.inputs.decimalSeparator))) << spacing;
        EXPECT_FALSE(meetsWhenTyped(c.inputs, typed(spacing + 0.01, c.inputs.decimalSeparator))) << spacing;
    }
}

TEST(LargestSpacing, SaysWhenThereIsNoBoundaryToFind)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        SpacingLimit::Outcome outcome;
        std::optional<double> spacing;
    };
    const Case cases[] = {
        // One rain falls from 0.2 m and the check-day head stays below 0.333 m.
        {"rain below the roots at every spacing", inputsFor({}, true), SpacingLimit::Outcome::LargestMeets, 100000},
        {"check-day after the interval", inputsFor({{Input::N, "8"}}), SpacingLimit::Outcome::CheckDayNeverComes,
         std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SpacingLimit limit = findLargestSpacing(c.inputs);
        EXPECT_EQ(limit.outcome, c.outcome);
        EXPECT_EQ(limit.spacing, c.spacing);
    }
}

TEST(LargestSpacing, FailsOnTheOtherInputsAsTheTickDoes)
{
    struct Case {
        const char *name;
        std::initializer_list<Typed> typed;
        std::string message;
        std::optional<Input> input;
    };
    const Case cases[] = {
        {"K does not read", {{Input::K, "meio"}}, "'meio' is not a valid floating point value", Input::K},
        {"P beyond a double", {{Input::P, "2e308"}}, kOverflowMessage, Input::P},
        // A field that cannot exist has no spacing either.
        {"no porosity", {{Input::mi, "0"}}, "mi deve ser maior que 0", Input::mi},
        {"no conductivity", {{Input::K, "0"}}, "K deve ser maior que 0", Input::K},
        {"the drains above the surface", {{Input::P, "-2"}}, "P deve ser maior que 0", Input::P},
        {"the barrier above the drains", {{Input::P, "0,5"}, {Input::D, "-0,6"}}, "D não pode ser negativo", Input::D},
        {"a negative porosity whatever L says", {{Input::L, "abc"}, {Input::mi, "-5"}}, "mi deve ser maior que 0",
         Input::mi},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            findLargestSpacing(inputsFor(c.typed));
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::Input);
            EXPECT_EQ(std::string(failure.what()), c.message);
            EXPECT_EQ(failure.input(), c.input);
        }
    }
}

TEST(LargestSpacing, StopsWithTheCapMessageOrWhenCancelled)
{
    try {
        findLargestSpacingWithin(inputsFor(), {3, 50000000});
        ADD_FAILURE() << "no failure";
    } catch (const AnalysisError &failure) {
        EXPECT_EQ(failure.kind(), AnalysisError::Kind::NotConverged);
        EXPECT_STREQ(failure.what(), "A análise não convergiu em 3 ciclos");
    }
    int asked = 0;
    EXPECT_THROW(findLargestSpacing(inputsFor(), [&] { return ++asked > 3; }), AnalysisCancelled);
    EXPECT_EQ(asked, 4) << "asked once per evaluation at least";
}

// An evaluation of the finder may stop once a check-day head has risen above
// the roots while every head so far rose; that verdict must be the one the
// whole run to equilibrium gives.
TEST(LargestSpacing, EarlyStopGivesTheVerdictOfTheWholeRun)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
    };
    const Case cases[] = {
        {"defaults", inputsFor()},
        {"strong drainage, big recharge", inputsFor({{Input::K, "5"}, {Input::R, "200"}, {Input::P, "8"}})},
        {"deep layer", inputsFor({{Input::D, "20"}, {Input::R, "60"}, {Input::P, "3"}})},
        {"check-day on the irrigation tick", inputsFor({{Input::N, "-1"}})},
        {"short interval", inputsFor({{Input::TR, "1"}, {Input::N, "0,5"}})},
        // No layer below the drains and a big recharge: the heads swing up and
        // down before they settle, and the first check-day head lies above
        // the roots while the settled one lies below them.
        {"swinging heads, roots between",
         inputsFor({{Input::K, "5"}, {Input::R, "100"}, {Input::TR, "0,05"}, {Input::D, "0"}, {Input::N, "0,02"},
                    {Input::P, "1,5"}})},
        {"swinging heads, deep roots",
         inputsFor({{Input::K, "0,5"}, {Input::R, "1000"}, {Input::TR, "0,05"}, {Input::D, "0"}, {Input::N, "0,02"},
                    {Input::P, "15"}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TModelState fresh = freshRunState(c.inputs, true);
        const double rootZone = storeDouble(fresh.P / 3.0L);
        for (const char *spacing : {"2", "5", "8", "20", "30", "33,49", "33,5", "36", "38", "45", "60", "120", "400"}) {
            SCOPED_TRACE(std::string("L ") + spacing);
            AnalysisInputs inputs = c.inputs;
            inputs.texts[static_cast<std::size_t>(Input::L)] = spacing;
            const TModelState start = freshRunState(inputs, true);
            const CycleRunResult early = runCycles(start, false, {rootZone, true}, {}, {});
            std::optional<bool> whole;
            try {
                const CycleRunResult run = runCycles(start, false, {}, {}, {});
                whole = *run.cycles[*run.settled].hCheckDay <= rootZone;
            } catch (const AnalysisError &) {
                // No equilibrium at all (the heads overflow): only a stop above the roots is sound.
                EXPECT_TRUE(early.roseAboveLimit);
                continue;
            }
            if (early.roseAboveLimit) {
                EXPECT_FALSE(*whole);
            } else {
                EXPECT_EQ(*early.cycles[*early.settled].hCheckDay <= rootZone, *whole);
            }
        }
    }
}

}  // namespace
}  // namespace vadorim::testing
