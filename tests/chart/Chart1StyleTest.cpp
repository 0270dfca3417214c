// SPDX-License-Identifier: GPL-3.0-or-later
// Chart1's looks as data: the series colours and pens, the legend sample that
// differs from its curve, the axes' titles and ticks.
#include <gtest/gtest.h>

#include "chart/Chart1Layout.h"
#include "chart/Chart1Style.h"
#include "chart/ChartError.h"

namespace {

TEST(Chart1StyleTest, SeriesHaveTheirColoursAndPens)
{
    struct Case {
        std::size_t index;
        ChartRgb colour;
        int lineWidth;
        ChartPenStyle lineStyle;
        ChartRgb legendColour;
        bool bars;
    };
    // The live series is drawn as bars, so its pen width and legend colour are not checked. The
    // check-day series' legend sample (255, 0, 0) differs from its curve colour (241, 76, 20).
    const Case cases[] = {
        {kLiveSeries, {68, 102, 163}, 0, ChartPenStyle::None, {0, 0, 0}, true},
        {kIntervalSeries, {243, 156, 53}, 3, ChartPenStyle::Solid, {243, 156, 53}, false},
        {kRootZoneSeries, {0, 128, 64}, 3, ChartPenStyle::Dot, {0, 128, 64}, false},
        {kCheckDaySeries, {241, 76, 20}, 3, ChartPenStyle::Dot, {255, 0, 0}, false},
        {kDrainSeries, {0, 0, 0}, 1, ChartPenStyle::SmallDots, {0, 0, 0}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        const ChartSeriesStyle &style = chart1::seriesStyle(c.index);
        EXPECT_EQ(style.colour, c.colour);
        EXPECT_EQ(style.line.style, c.lineStyle);
        // A positive barWidthRatio is what marks a bar series. The pen width, pen colour and
        // legend line are checked only for line series.
        EXPECT_EQ(style.barWidthRatio > 0, c.bars);
        if (!c.bars) {
            EXPECT_EQ(style.line.width, c.lineWidth);
            EXPECT_EQ(style.line.colour, c.colour);
            EXPECT_EQ(style.legendLine.colour, c.legendColour);
        }
    }
    EXPECT_DOUBLE_EQ(chart1::seriesStyle(kLiveSeries).barWidthRatio, 0.70);
    EXPECT_EQ(chart1::seriesStyle(kDrainSeries).pointHalfSize, 8);
    EXPECT_TRUE(chart1::seriesStyle(kDrainSeries).valueMarks);
    EXPECT_EQ(chart1::seriesStyle(kRootZoneSeries).line.cap, ChartPenCap::Square);
    EXPECT_EQ(chart1::seriesStyle(kCheckDaySeries).line.cap, ChartPenCap::Square);
    // An index one past the last series must throw ChartError.
    EXPECT_THROW(chart1::seriesStyle(kChart1SeriesCount), ChartError);
}

// The live, interval and check-day series take palette entries 0, 1 and 2 in that order. The
// root-zone and drain series carry the colours listed in the table above.
TEST(Chart1StyleTest, PaletteColoursGoToTheSeriesWithoutTheirOwn)
{
    EXPECT_EQ(chart1::seriesStyle(kLiveSeries).colour, chart1::kPalette[0]);
    EXPECT_EQ(chart1::seriesStyle(kIntervalSeries).colour, chart1::kPalette[1]);
    EXPECT_EQ(chart1::seriesStyle(kCheckDaySeries).colour, chart1::kPalette[2]);
}

// The titles are the Portuguese texts the window shows. Labels fall every 0.1 m on the left axis
// and every 1 m on the bottom axis, and the left axis has one minor tick between labels.
TEST(Chart1StyleTest, AxesHaveTheirTitlesAndTicks)
{
    EXPECT_EQ(chart1::leftAxisStyle().title, "profundidade/altura (m)");
    EXPECT_DOUBLE_EQ(chart1::leftAxisStyle().labelStep, 0.1);
    EXPECT_EQ(chart1::leftAxisStyle().minorTickCount, 1);
    EXPECT_EQ(chart1::leftAxisStyle().tickLength, 5);
    EXPECT_EQ(chart1::leftAxisStyle().minorTickLength, 1);
    EXPECT_EQ(chart1::bottomAxisStyle().title, "Distância entre os drenos (m)");
    EXPECT_DOUBLE_EQ(chart1::bottomAxisStyle().labelStep, 1.0);
    EXPECT_EQ(chart1::kTextFamily, "Arial");
    EXPECT_EQ(chart1::kTextPointSize, 8);
}

}  // namespace
