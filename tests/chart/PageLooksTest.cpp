// SPDX-License-Identifier: GPL-3.0-or-later
// The page's looks: every curve of the run reads at 3:1 or more on white and
// on each of the field's fills (WCAG 2.1's non-text contrast), and no two of
// them tell themselves apart by colour alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "chart/Chart1Layout.h"
#include "chart/HydrographStyle.h"
#include "chart/PageLooks.h"

namespace {

// WCAG 2.1's relative luminance and contrast ratio.
double luminance(ChartRgb c)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

double contrast(ChartRgb a, ChartRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(PageLooksTest, ContrastOfTheFormulaMatchesKnownPairs)
{
    EXPECT_NEAR(contrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    // The orange the issue measured: LF(TR)'s window colour on white.
    EXPECT_NEAR(contrast({243, 156, 53}, {255, 255, 255}), 2.2, 0.05);
}

TEST(PageLooksTest, EveryCurveOfTheRunReadsOnEveryBackground)
{
    const std::pair<std::string, ChartRgb> curves[] = {
        {"LF(t)", page_looks::seriesStyle(kLiveSeries).colour},
        {"LF(TR)", page_looks::seriesStyle(kIntervalSeries).line.colour},
        {"RAÍZES", page_looks::seriesStyle(kRootZoneSeries).line.colour},
        {"LF (N)", page_looks::seriesStyle(kCheckDaySeries).line.colour},
        {"dreno", page_looks::seriesStyle(kDrainSeries).colour},
        {"h(t)", page_looks::kHeadPen.colour},
        {"h no dia N", page_looks::kCheckDayColour},
        {"equilíbrio", page_looks::kEquilibriumColour},
        {"superfície", page_looks::kSoilSurfacePen.colour},
        {"pooled water", field_looks::kPool},
    };
    const std::pair<std::string, ChartRgb> backgrounds[] = {
        {"white", chart1::kBackground},
        {"soil", field_looks::kSoil},
        {"saturated", field_looks::kSaturated},
        {"root band", field_looks::kRootBand},
    };
    for (const auto &[curve, colour] : curves)
        for (const auto &[background, fill] : backgrounds)
            EXPECT_GE(contrast(colour, fill), 3.0) << curve << " on " << background;
}

TEST(PageLooksTest, NoTwoLinesOfTheRunDifferByColourAlone)
{
    // A line's look without its colour: its pen and width, and whether it
    // carries markers.
    using Look = std::tuple<ChartPenStyle, int, int>;
    const auto look = [](const ChartPen &pen, int markers = 0) { return Look{pen.style, pen.width, markers}; };
    const std::pair<std::string, Look> crossSection[] = {
        {"LF(TR)", look(page_looks::seriesStyle(kIntervalSeries).line)},
        {"RAÍZES", look(page_looks::seriesStyle(kRootZoneSeries).line)},
        {"LF (N)", look(page_looks::seriesStyle(kCheckDaySeries).line)},
        {"dreno", look(page_looks::seriesStyle(kDrainSeries).line, page_looks::seriesStyle(kDrainSeries).pointHalfSize)},
    };
    const std::pair<std::string, Look> headOverTime[] = {
        {"h(t)", look(page_looks::kHeadPen)},
        {"RAÍZES", look(page_looks::seriesStyle(kRootZoneSeries).line)},
        {"superfície", look(page_looks::kSoilSurfacePen)},
        {"equilíbrio", Look{ChartPenStyle::Dash, hydrograph::kEquilibriumWidth, 0}},
    };
    const auto distinct = [](const auto &lines) {
        for (std::size_t a = 0; a < std::size(lines); ++a)
            for (std::size_t b = a + 1; b < std::size(lines); ++b)
                EXPECT_NE(lines[a].second, lines[b].second) << lines[a].first << " and " << lines[b].first;
    };
    distinct(crossSection);
    distinct(headOverTime);
}

}  // namespace
