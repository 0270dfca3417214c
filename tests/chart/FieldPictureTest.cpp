// SPDX-License-Identifier: GPL-3.0-or-later
// The field read off the cross-section: its soil between the axes' ends, the
// roots above the RAÍZES line, the drains, and where water pools because the
// live water table stands above the surface.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "chart/Chart1Layout.h"
#include "chart/FieldPicture.h"
#include "chart/TChart.h"

namespace {

// The cross-section of a field 1 m deep to its drains over 2 m of soil
// above the impermeable layer, 10 m between the drains.
struct Field {
    TChart chart;
    Field()
    {
        loadChart1(chart);
        chart.LeftAxis.setMinimum(-2.0);
        chart.LeftAxis.setMaximum(1.0);
        chart.BottomAxis.setMaximum(10.0);
    }
    void live(const std::vector<std::pair<double, double>> &points)
    {
        for (const auto &[x, y] : points)
            chart.SeriesList(kLiveSeries).AddXY(x, y);
    }
};

TEST(FieldPictureTest, TheSoilRunsBetweenTheAxesEnds)
{
    Field field;
    field.chart.SeriesList(kDrainSeries).AddXY(0.0, 0.0);
    field.chart.SeriesList(kDrainSeries).AddXY(10.0, 0.0);
    const FieldPicture picture = fieldPicture(field.chart);
    EXPECT_EQ(picture.left, 0.0);
    EXPECT_EQ(picture.right, 10.0);
    EXPECT_EQ(picture.surface, 1.0);
    EXPECT_EQ(picture.barrier, -2.0);
    EXPECT_EQ(picture.drains, (std::vector<FieldPicture::Point>{{0.0, 0.0}, {10.0, 0.0}}));
    // No RAÍZES line drawn yet: no root band.
    EXPECT_EQ(picture.rootLine, std::nullopt);

    field.chart.SeriesList(kRootZoneSeries).AddXY(0.0, 1.0 / 3);
    field.chart.SeriesList(kRootZoneSeries).AddXY(10.0, 1.0 / 3);
    EXPECT_EQ(fieldPicture(field.chart).rootLine, 1.0 / 3);
}

TEST(FieldPictureTest, WaterPoolsWhereTheTableStandsAboveTheSurface)
{
    using Span = FieldPicture::Span;
    struct Case {
        const char *name;
        std::vector<std::pair<double, double>> live;
        std::optional<Span> pooled;
    };
    const Case cases[] = {
        {"no run yet", {}, std::nullopt},
        {"below the surface", {{1, 0.2}, {5, 0.9}, {9, 0.2}}, std::nullopt},
        {"at the surface is not above it", {{1, 0.5}, {5, 1.0}, {9, 0.5}}, std::nullopt},
        {"above it in the middle", {{1, 0.5}, {3, 1.1}, {5, 1.4}, {7, 1.1}, {9, 0.5}}, Span{3, 7}},
        {"one point above it", {{1, 0.5}, {5, 1.01}, {9, 0.5}}, Span{5, 5}},
        {"above it everywhere", {{1, 2}, {5, 3}, {9, 2}}, Span{1, 9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        field.live(c.live);
        EXPECT_EQ(fieldPicture(field.chart).pooled, c.pooled);
    }
}

}  // namespace
