// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve: each point is, bit for bit, the equilibrium found with its
// spacing typed into L; the spacings of a range; a failure that stays with its
// point and one that fails the whole curve; the ranges refused; cancelling;
// the same points on any number of threads, the caller alone asked to stop.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "tests/analysis/AnalysisInputsFor.h"
#include "analysis/AnalysisMessages.h"
#include "analysis/DesignCurve.h"
#include "model/TickSteps.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

AnalysisInputs withSpacing(AnalysisInputs inputs, const std::string &spacing)
{
    inputs.texts[static_cast<std::size_t>(Input::L)] = spacing;
    return inputs;
}

TEST(DesignCurve, EachPointIsTheEquilibriumWithItsSpacingTypedIntoL)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        DesignCurveRange range;
    };
    const Case cases[] = {
        {"defaults, across the largest spacing", inputsFor(), {5, 100, 9}},
        {"spacings that are not round", inputsFor(), {0.3, 47.7, 7}},
        {"L's text is ignored, even when it does not read", inputsFor({{Input::L, "abc"}}), {10, 40, 4}},
        {"point separator", inputsFor({{Input::K, "1.2"}, {Input::P, "1.5"}}, false, "."), {12.5, 80, 5}},
        {"deep layer, long interval", inputsFor({{Input::D, "6"}, {Input::TR, "10"}, {Input::N, "4"}}), {5, 60, 4}},
        {"rain", inputsFor({{Input::P, "0,6"}}, true), {1, 5000, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DesignCurve curve = findDesignCurve(c.inputs, c.range);
        EXPECT_EQ(curve.rain, c.inputs.rain);
        ASSERT_EQ(curve.points.size(), static_cast<std::size_t>(c.range.count));
        for (const DesignCurvePoint &point : curve.points) {
            const std::string text = spacingAsTyped(point.spacing, c.inputs.decimalSeparator);
            SCOPED_TRACE("L = " + text);
            ASSERT_EQ(readInputText(text, c.inputs.decimalSeparator), point.spacing) << "the text reads back";
            const Equilibrium settled = findEquilibrium(withSpacing(c.inputs, text));
            ASSERT_FALSE(point.failure) << point.failure->what();
            ASSERT_TRUE(point.hCheckDay);
            EXPECT_EQ(bits(*point.hCheckDay), bits(*settled.hCheckDay));
            EXPECT_EQ(point.meets, settled.meets);
            EXPECT_EQ(bits(curve.rootZone), bits(settled.rootZone));
        }
    }
}

TEST(DesignCurve, TheDefaultsMeetUpToTheLargestSpacingAndNoFurther)
{
    // The spacing finder says 33.49 m: the curve agrees on either side of it.
    const DesignCurve curve = findDesignCurve(inputsFor(), {33.48, 33.50, 3});
    ASSERT_EQ(curve.points.size(), 3u);
    EXPECT_EQ(curve.points[0].meets, true);
    EXPECT_EQ(curve.points[2].meets, false);
    for (const DesignCurvePoint &point : curve.points)
        EXPECT_EQ(*point.meets, *point.hCheckDay <= curve.rootZone) << point.spacing;
}

TEST(DesignCurve, SpacingsAreEvenFromFirstToExactlyLast)
{
    const DesignCurveRange ranges[] = {{5, 100, 100}, {0.1, 0.7, 7}, {1, 1000, 2}, {3.3, 99999.9, kMaxCurvePoints}};
    for (const DesignCurveRange &range : ranges) {
        SCOPED_TRACE(std::to_string(range.first) + ":" + std::to_string(range.last) + ":" +
                     std::to_string(range.count));
        const std::vector<double> spacings = curveSpacings(range);
        ASSERT_EQ(spacings.size(), static_cast<std::size_t>(range.count));
        EXPECT_EQ(spacings.front(), range.first);
        EXPECT_EQ(spacings.back(), range.last);
        const double step = (range.last - range.first) / static_cast<double>(range.count - 1);
        for (std::size_t k = 1; k < spacings.size(); ++k) {
            ASSERT_LT(spacings[k - 1], spacings[k]);
            EXPECT_NEAR(spacings[k] - spacings[k - 1], step, step * 1e-9);
        }
    }
}

TEST(DesignCurve, RefusesARangeWithNoCurveInIt)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        DesignCurveRange range;
        Message message;
    };
    const Case cases[] = {
        {"first at 0", {0, 10, 5}, curveSpacingsOutOfOrder()},
        {"first below 0", {-5, 10, 5}, curveSpacingsOutOfOrder()},
        {"last below first", {10, 5, 5}, curveSpacingsOutOfOrder()},
        {"last equal to first", {10, 10, 5}, curveSpacingsOutOfOrder()},
        {"last infinite", {10, kInfinity, 5}, curveSpacingsOutOfOrder()},
        {"first not a number", {kNaN, 10, 5}, curveSpacingsOutOfOrder()},
        {"one point", {5, 10, 1}, curvePointCountOutOfRange()},
        {"no points", {5, 10, 0}, curvePointCountOutOfRange()},
        {"one point too many", {5, 10, kMaxCurvePoints + 1}, curvePointCountOutOfRange()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            findDesignCurve(inputsFor(), c.range);
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::Input);
            EXPECT_EQ(failure.input(), Input::L);
            EXPECT_EQ(failure.message(), c.message);
        }
    }
    EXPECT_EQ(curvePointCountOutOfRange().filled(), "A curva deve ter de 2 a 1000 pontos");
    EXPECT_NO_THROW(checkCurveRange({5, 10, kMaxCurvePoints}));
}

TEST(DesignCurve, AFailingSpacingKeepsTheMessageFindEquilibriumGivesIt)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        DesignCurveRange range;
        AnalysisLimits limits;
        std::vector<bool> fails;  // per point
    };
    AnalysisLimits fewTicks;
    fewTicks.maxTicks = 5000;  // L = 5 m settles in 1403 ticks, L = 60 m needs 37154
    AnalysisLimits fewCycles;
    fewCycles.maxCycles = 20;
    const Case cases[] = {
        {"beyond the largest spacing", inputsFor({}, true), {99998, 100002, 3}, {}, {false, false, true}},
        {"tick cap", inputsFor(), {5, 60, 2}, fewTicks, {false, true}},
        {"cycle cap", inputsFor(), {5, 60, 2}, fewCycles, {false, true}},
        {"a rain's check-day beyond the tick cap",
         inputsFor({{Input::N, "80"}}, true), {5, 10, 2}, fewTicks, {true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DesignCurve curve = findDesignCurveWithin(c.inputs, c.range, c.limits);
        ASSERT_EQ(curve.points.size(), c.fails.size());
        for (std::size_t k = 0; k < c.fails.size(); ++k) {
            const DesignCurvePoint &point = curve.points[k];
            const std::string text = spacingAsTyped(point.spacing, c.inputs.decimalSeparator);
            SCOPED_TRACE("L = " + text);
            ASSERT_EQ(point.failure.has_value(), c.fails[k]);
            if (!c.fails[k]) {
                EXPECT_TRUE(point.hCheckDay);
                continue;
            }
            EXPECT_FALSE(point.hCheckDay);
            EXPECT_FALSE(point.meets);
            try {
                findEquilibriumWithin(withSpacing(c.inputs, text), c.limits);
                ADD_FAILURE() << "findEquilibrium does not fail";
            } catch (const AnalysisError &failure) {
                EXPECT_EQ(point.failure->message(), failure.message());
                EXPECT_EQ(point.failure->kind(), failure.kind());
                EXPECT_EQ(point.failure->input(), failure.input());
            }
        }
    }
}

TEST(DesignCurve, InputsThatFailAtEverySpacingFailTheWholeCurve)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        std::optional<Input> input;
    };
    const Case cases[] = {
        {"K does not read", inputsFor({{Input::K, "abc"}}), Input::K},
        {"N does not read", inputsFor({{Input::N, ""}}), Input::N},
        // A field that cannot exist has no curve, its input named.
        {"no drainable porosity", inputsFor({{Input::mi, "0"}}), Input::mi},
        {"drains above the impermeable layer's bottom", inputsFor({{Input::P, "-5"}}), Input::P},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The spacing finder reads the inputs the same way and fails alike.
        std::string expected;
        try {
            findLargestSpacing(c.inputs);
        } catch (const AnalysisError &failure) {
            expected = failure.what();
        }
        ASSERT_FALSE(expected.empty());
        try {
            findDesignCurve(c.inputs, {5, 100, 5});
            ADD_FAILURE() << "no failure";
        } catch (const AnalysisError &failure) {
            EXPECT_EQ(failure.kind(), AnalysisError::Kind::Input);
            EXPECT_EQ(failure.input(), c.input);
            EXPECT_EQ(failure.what(), expected);
        }
    }
}

TEST(DesignCurve, ACheckDayThatNeverComesLeavesEveryPointWithoutAVerdict)
{
    const DesignCurve curve = findDesignCurve(inputsFor({{Input::N, "8"}}), {5, 50, 3});
    ASSERT_EQ(curve.points.size(), 3u);
    for (const DesignCurvePoint &point : curve.points) {
        EXPECT_FALSE(point.failure);
        EXPECT_FALSE(point.hCheckDay);
        EXPECT_FALSE(point.meets);
    }
}

TEST(DesignCurve, StopsWhenToldToAndOnlyThen)
{
    // Asked before each spacing at least: the third question stops it.
    int asked = 0;
    EXPECT_THROW(findDesignCurve(inputsFor(), {5, 100, 50}, [&] { return ++asked == 3; }), AnalysisCancelled);
    EXPECT_EQ(asked, 3);

    // Asked within one long spacing too, not only between spacings.
    int askedInOne = 0;
    const DesignCurve curve = findDesignCurve(inputsFor({{Input::TR, "3000"}, {Input::N, "2"}}), {5, 6, 2}, [&] {
        ++askedInOne;
        return false;
    });
    EXPECT_EQ(curve.points.size(), 2u);
    EXPECT_GT(askedInOne, 4);
}

TEST(DesignCurve, TheSamePointsOnAnyNumberOfThreads)
{
    struct Case {
        const char *name;
        AnalysisInputs inputs;
        DesignCurveRange range;
        AnalysisLimits limits;
    };
    AnalysisLimits fewTicks;
    fewTicks.maxTicks = 5000;
    const Case cases[] = {
        {"defaults", inputsFor(), {5, 100, 23}, {}},
        {"rain", inputsFor({{Input::P, "0,6"}}, true), {1, 5000, 9}, {}},
        {"points failing at the tick cap", inputsFor(), {5, 60, 7}, fewTicks},
        {"a check-day that never comes", inputsFor({{Input::N, "8"}}), {5, 50, 5}, {}},
        {"fewer points than threads", inputsFor(), {20, 40, 2}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DesignCurve alone = findDesignCurveWithin(c.inputs, c.range, c.limits, {}, 1);
        for (const unsigned threads : {2u, 3u, 8u, 0u}) {
            SCOPED_TRACE(std::to_string(threads) + " threads");
            const DesignCurve shared = findDesignCurveWithin(c.inputs, c.range, c.limits, {}, threads);
            EXPECT_EQ(bits(shared.rootZone), bits(alone.rootZone));
            ASSERT_EQ(shared.points.size(), alone.points.size());
            for (std::size_t k = 0; k < alone.points.size(); ++k) {
                SCOPED_TRACE("point " + std::to_string(k));
                const DesignCurvePoint &one = alone.points[k];
                const DesignCurvePoint &other = shared.points[k];
                EXPECT_EQ(bits(other.spacing), bits(one.spacing));
                ASSERT_EQ(other.hCheckDay.has_value(), one.hCheckDay.has_value());
                if (one.hCheckDay) {
                    EXPECT_EQ(bits(*other.hCheckDay), bits(*one.hCheckDay));
                }
                EXPECT_EQ(other.meets, one.meets);
                ASSERT_EQ(other.failure.has_value(), one.failure.has_value());
                if (one.failure) {
                    EXPECT_EQ(other.failure->message(), one.failure->message());
                }
            }
        }
    }
}

// The processor time of the whole process, every thread's.
double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

TEST(DesignCurve, OnlyTheCallingThreadIsAskedToStopAndItsAnswerStopsEveryThread)
{
    // Long spacings: an interval of 3000 days each.
    const AnalysisInputs inputs = inputsFor({{Input::TR, "3000"}, {Input::N, "2"}});
    const DesignCurveRange range{5, 60, 12};
    const double before = processorSeconds();
    findDesignCurveWithin(inputs, range, AnalysisLimits{}, {}, 1);
    const double whole = processorSeconds() - before;
    for (const int stopAt : {1, 3}) {
        SCOPED_TRACE("stopped at question " + std::to_string(stopAt));
        std::mutex mutex;
        std::set<std::thread::id> askedOn;
        int asked = 0;
        const double start = processorSeconds();
        EXPECT_THROW(findDesignCurveWithin(inputs, range, AnalysisLimits{},
                                           [&] {
                                               const std::lock_guard lock(mutex);
                                               askedOn.insert(std::this_thread::get_id());
                                               return ++asked >= stopAt;
                                           },
                                           4),
                     AnalysisCancelled);
        EXPECT_EQ(askedOn, std::set{std::this_thread::get_id()});
        EXPECT_EQ(asked, stopAt);
        // The helpers stopped too, within a question of their own (every
        // 100,000 ticks), long before the curve was done: all threads together
        // worked a small part of what the whole curve takes.
        EXPECT_LT(processorSeconds() - start, whole / 4);
    }
}

}  // namespace
}  // namespace vadorim::testing
