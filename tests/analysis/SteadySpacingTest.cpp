// SPDX-License-Identifier: GPL-3.0-or-later
// Hooghoudt's steady-state spacing: the ellipse equation with the drains on
// the barrier, the largest whole centimetre whose steady head stays at the
// roots, a hand-worked case at the defaults, and the inputs with no steady spacing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/EquivalentDepth.h"
#include "analysis/SteadySpacing.h"
#include "tests/analysis/TypedInputs.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

TEST(SteadySpacing, OnTheBarrierItIsTheEllipseEquation)
{
    // L = 2 h sqrt(K / q), h = P/3, q = R/TR: rounded down to the centimetre.
    struct Case {
        const char *K, *R, *TR, *P;
        double k, r, tr, p;
    };
    const Case cases[] = {
        {"0,5", "10", "7", "1", 0.5, 10, 7, 1},
        {"2", "25", "5", "1,7", 2, 25, 5, 1.7},
        {"0,1", "5", "10", "0,9", 0.1, 5, 10, 0.9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("K ") + c.K + " R " + c.R + " TR " + c.TR + " P " + c.P);
        const SteadySpacing steady = findSteadySpacing(
            inputsFor({{Input::D, "0"}, {Input::K, c.K}, {Input::R, c.R}, {Input::TR, c.TR}, {Input::P, c.P}}));
        ASSERT_EQ(steady.outcome, SteadySpacing::Outcome::Found);
        const double ellipse = 2 * (c.p / 3) * std::sqrt(c.k / (c.r / 1000 / c.tr));
        EXPECT_NEAR(*steady.spacing, std::floor(ellipse * 100) / 100, 1e-9) << ellipse;
        EXPECT_EQ(*steady.equivalentDepth, 0);
    }
}

TEST(SteadySpacing, TheLargestCentimetreWhoseSteadyHeadStaysAtTheRoots)
{
    struct Case {
        const char *name;
        double K, R, TR, D, P;
    };
    const Case cases[] = {
        {"defaults", 0.5, 10, 7, 1, 1},
        {"deep layer", 1.2, 10, 7, 8, 1},
        {"shallow layer, light recharge", 0.5, 4, 7, 0.4, 1},
        // Spacings about 3 D, where Moody's two branches meet.
        {"branches meet", 0.2, 20, 7, 5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = [](double value) { return std::to_string(value); };
        const SteadySpacing steady = findSteadySpacing(inputsFor(
            {{Input::K, text(c.K)}, {Input::R, text(c.R)}, {Input::TR, text(c.TR)}, {Input::D, text(c.D)}, {Input::P, text(c.P)}},
            false, "."));
        ASSERT_EQ(steady.outcome, SteadySpacing::Outcome::Found);
        EXPECT_EQ(steady.drainRadius, 0.1);
        const double L = *steady.spacing;
        EXPECT_EQ(L, std::floor(L * 100 + 0.5) / 100) << "whole centimetres";
        const long double q = c.R / 1000 / c.TR;
        const long double h = c.P / 3;
        const auto headAt = [&](double spacing) {
            return steadyHead(c.K, q, *moodyEquivalentDepth(c.D, spacing, 0.1L), spacing);
        };
        EXPECT_LE(headAt(L), h) << L;
        EXPECT_GT(headAt(L + 0.01), h) << L;
    }
}

TEST(SteadySpacing, HandWorkedAtTheDefaults)
{
    // K 0.5 m/day, q = 10 mm / 7 days, h = 1/3 m, D = 1 m, r0 = 0.1 m:
    // L^2 = (8 K d' h + 4 K h^2) / q = 933.3 d' + 155.6. At L = 32 m, D/L =
    // 0.03125, a = 3.5020, d' = 1 / (1 + 0.03125 (2.5465 ln 10 - 3.5020)) =
    // 0.9313, so L^2 = 1024.8 and L = 32.01 m: the spacing is 32.0 m.
    const SteadySpacing steady = findSteadySpacing(inputsFor());
    ASSERT_EQ(steady.outcome, SteadySpacing::Outcome::Found);
    EXPECT_NEAR(*steady.spacing, 32.0, 0.05);
    EXPECT_NEAR(*steady.equivalentDepth, 0.931, 0.002);
}

TEST(SteadySpacing, SaysWhenThereIsNone)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        SteadySpacing::Outcome outcome;
    };
    AnalysisInputs radiusAtD = inputsFor({{Input::D, "0,1"}});
    radiusAtD.conventions.drainRadius = 0.1;
    const Case cases[] = {
        {"rain", inputsFor({}, true), SteadySpacing::Outcome::None},
        {"K 0", inputsFor({{Input::K, "0"}}), SteadySpacing::Outcome::None},
        {"R 0", inputsFor({{Input::R, "0"}}), SteadySpacing::Outcome::None},
        {"TR 0", inputsFor({{Input::TR, "0"}}), SteadySpacing::Outcome::None},
        {"P 0", inputsFor({{Input::P, "0"}}), SteadySpacing::Outcome::None},
        {"D below 0", inputsFor({{Input::D, "-0,5"}}), SteadySpacing::Outcome::None},
        {"radius at D", radiusAtD, SteadySpacing::Outcome::None},
        {"a trickle", inputsFor({{Input::R, "0,000000001"}}), SteadySpacing::Outcome::LargestMeets},
        {"a flood", inputsFor({{Input::R, "1000000"}}), SteadySpacing::Outcome::SmallestFails},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SteadySpacing steady = findSteadySpacing(c.inputs);
        EXPECT_EQ(steady.outcome, c.outcome);
        EXPECT_EQ(steady.why.has_value(), c.outcome == SteadySpacing::Outcome::None);
        EXPECT_EQ(steady.spacing.has_value(), c.outcome == SteadySpacing::Outcome::LargestMeets);
    }
}

}  // namespace
}  // namespace vadorim::testing
