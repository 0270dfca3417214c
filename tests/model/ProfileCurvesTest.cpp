// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling grid, the parabola through the drains and the root-zone line.
#include <gtest/gtest.h>

#include "chart/Chart1Layout.h"
#include "model/ProfileCurves.h"
#include "tests/model/SimulationFixture.h"
#include "chart/TChart.h"

namespace vadorim {
namespace {

TEST(DrawProfile, IsAParabolaThroughBothDrainsWithItsApexAtMidSpacing)
{
    TChart chart;
    auto &series = chart.addSeries<TBarSeries>("LF(t)");
    drawProfile(series, 0.2, 38, 152);
    ASSERT_EQ(series.Count(), 153u);
    for (std::size_t i = 0; i < series.Count(); ++i)
        ASSERT_EQ(series.XValues()[i], 0.25 * static_cast<double>(i));
    EXPECT_EQ(series.YValues()[0], 0.0);
    EXPECT_EQ(series.YValues()[76], 0.2);  // x = 19
    EXPECT_EQ(series.YValues()[152], 0.0);
    EXPECT_NEAR(series.YValues()[38], 0.15, 1e-15);  // x = L/4: 4 h (1/4 - 1/16) = 3h/4
}

struct GridCase {
    const char *spacingText;
    std::size_t points;
    double lastX;
    int lastYSign;  // -1 beyond the second drain, 0 on it or for one point
};

class SpacingGrid : public testing::SimulationFixture {};

TEST_F(SpacingGrid, RoundsTheStepCountToEvenAndMayEndOffTheDrain)
{
    const GridCase cases[] = {
        {"38", 153, 38.0, 0},
        {"10,375", 43, 10.5, -1},  // 83/8 m: 41.5 steps round up to 42
        {"10,125", 41, 10.0, 1},   // 81/8 m: 40.5 steps round down to 40
        {"0,125", 1, 0.0, 0},      // up to one eighth of a metre: a single point
        {"0,1", 1, 0.0, 0},
        {"0,2", 2, 0.25, -1},
    };
    simulation.Button1Click();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spacingText);
        type(Input::L, c.spacingText);
        run(2);
        for (std::size_t index : {kLiveSeries, kRootZoneSeries}) {
            const auto &s = series(index);
            ASSERT_EQ(s.Count(), c.points);
            EXPECT_EQ(s.XValues().back(), c.lastX);
        }
        const double lastY = series(kLiveSeries).YValues().back();
        if (c.lastYSign < 0)
            EXPECT_LT(lastY, 0.0);
        else if (c.lastYSign > 0)
            EXPECT_GT(lastY, 0.0);
        else
            EXPECT_EQ(lastY, 0.0);
    }
}

TEST(DrawProfile, DrawsNothingForANegativeStepCount)
{
    TChart chart;
    auto &series = chart.addSeries<TLineSeries>("x");
    drawProfile(series, 0.2, -1, -4);
    drawRootZone(series, 1, -1);
    EXPECT_EQ(series.Count(), 0u);
}

TEST(DrawRootZone, LiesAtAThirdOfTheSurfaceHeightEverywhere)
{
    TChart chart;
    auto &series = chart.addSeries<TLineSeries>("RAÍZES");
    drawRootZone(series, 1, 152);
    ASSERT_EQ(series.Count(), 153u);
    for (double y : series.YValues())
        ASSERT_EQ(y, 1.0 / 3.0);
}

TEST(DrawProfile, FailsWhenAPointBeyondTheDrainDoesNotFitADouble)
{
    // With a spacing of 0.2 m the second grid point lies at 1.25 L, where the
    // parabola reaches -1.25 h: beyond the double range for h near its top.
    TChart chart;
    auto &series = chart.addSeries<TLineSeries>("x");
    EXPECT_THROW(drawProfile(series, 1.7e308, 0.2, 1), ModelError);
}

// The tick checks a head before it draws anything with it, so the check must
// refuse exactly the heads whose curve would fail half-way through drawing.
TEST(CheckProfileFits, RefusesExactlyTheHeadsThatCannotBeDrawn)
{
    const struct {
        double head;
        double L;
        std::int32_t steps;
    } cases[] = {
        {1.7e308, 0.2, 1},       // -1.25 h beyond the drain
        {1.4e308, 0.2, 1},       // -1.25 h still fits
        {-1.7e308, 0.2, 1},      // the other sign
        {2.2e307, 0.13, 1},      // x = 1.92 L: -7.1 h
        {2.6e307, 0.13, 1},
        {1.7e308, 0.125, 0},     // a single point at the first drain
        {1.797e308, 38, 152},    // between the drains no point exceeds the head
        {1.797e308, 10.375, 42}, // an eighth of a metre beyond a wide spacing
        {1e308, 0.3, 1},
        {0, 0.13, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "h " << c.head << " L " << c.L << " steps " << c.steps);
        TChart chart;
        auto &series = chart.addSeries<TLineSeries>("x");
        bool drawFails = false;
        try {
            drawProfile(series, c.head, c.L, c.steps);
        } catch (const ModelError &) {
            drawFails = true;
        }
        bool checkFails = false;
        try {
            checkProfileFits(c.head, c.L, c.steps);
        } catch (const ModelError &failure) {
            checkFails = true;
            EXPECT_STREQ(failure.what(), "Floating point overflow");
        }
        EXPECT_EQ(checkFails, drawFails);
    }
}

}  // namespace
}  // namespace vadorim
