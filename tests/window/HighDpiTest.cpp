// SPDX-License-Identifier: GPL-3.0-or-later
// Chart1 at a device pixel ratio of 2: the legend, the drain marks and the axis
// labels are drawn at full resolution, not enlarged from pictures made for 1;
// the screen after many repaints of the bars alone.
#include <QImage>
#include <limits>

#include "chart/Chart1Layout.h"
#include "plot/SeriesLegendItem.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using HighDpiTest = WindowFixture;

// Steps inside the 2 x 2 blocks of device pixels that make up one pixel:
// neighbouring device pixels of one block whose grey levels differ by more
// than 60 of 255. A picture made at one device pixel per pixel and enlarged has
// each of its pixels become one block of one colour, so it has none, wherever
// the blocks start; the fewest over the four ways of starting them is counted.
int stepsWithinPixels(const QImage &image, const QRect &area)
{
    const auto grey = [&image](int x, int y) { return qGray(image.pixel(x, y)); };
    const auto step = [&grey](int x1, int y1, int x2, int y2) { return std::abs(grey(x1, y1) - grey(x2, y2)) > 60; };
    const QRect inside = area.intersected(QRect(QPoint(1, 1), image.deviceIndependentSize().toSize() - QSize(2, 2)));
    int fewest = std::numeric_limits<int>::max();
    for (int dy : {0, 1})
        for (int dx : {0, 1}) {
            int found = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const int left = 2 * x + dx, top = 2 * y + dy;
                    found += step(left, top, left + 1, top) + step(left, top + 1, left + 1, top + 1) +
                             step(left, top, left, top + 1) + step(left + 1, top, left + 1, top + 1);
                }
            fewest = std::min(fewest, found);
        }
    return fewest;
}

TEST_F(HighDpiTest, LegendMarksAndLabelsAreDrawnAtFullResolution)
{
    ASSERT_EQ(chart()->devicePixelRatioF(), 2.0);
    ligarWithoutTimer();
    tick(400);
    settle();
    const QImage image = chart()->grab().toImage();
    ASSERT_EQ(image.size(), chart()->size() * 2);
    ASSERT_EQ(chart()->bufferDevicePixelRatio(), 2.0);

    for (std::size_t index = 0; index < kChart1SeriesCount; ++index) {
        SeriesLegendItem *entry = chart()->legendEntry(index);
        ASSERT_NE(entry, nullptr);
        SCOPED_TRACE(entry->title().toStdString());
        EXPECT_GT(stepsWithinPixels(image, entry->outerRect()), 40);
    }

    // The mark "0" above the right-hand drain.
    const QPoint drain(int(chart()->xAxis->coordToPixel(38.0)), int(chart()->yAxis->coordToPixel(0.0)));
    EXPECT_GT(stepsWithinPixels(image, QRect(drain - QPoint(8, 40), QSize(16, 20))), 20);

    // The labels under the bottom axis.
    const QRect plot = chart()->axisRect()->rect();
    EXPECT_GT(stepsWithinPixels(image, QRect(plot.left(), plot.bottom() + 6, plot.width(), 14)), 100);
}

TEST_F(HighDpiTest, AfterManyPartialRepaintsTheScreenShowsWhatAFreshChartDraws)
{
    expectChartOnScreenAsDrawnAfresh();
}

}  // namespace
}  // namespace vadorim::testing
