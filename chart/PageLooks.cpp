// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/PageLooks.h"

#include <string>

#include "chart/ChartError.h"

namespace page_looks {

namespace {

constexpr ChartRgb kIntervalOrange = {176, 88, 0};
constexpr ChartRgb kRootGreen = {0, 110, 55};

constexpr ChartPen pen(ChartRgb colour, int width, ChartPenStyle style)
{
    return {colour, width, style, ChartPenCap::Flat};
}

const std::array<ChartSeriesStyle, kChart1SeriesCount> kSeriesStyles = {{
    // LF(t): the window's bars.
    {chart1::kPalette[0], kNoPen, kNoPen, 0.70, 0, false},
    // LF(TR): a solid line, in an orange dark enough to read on the soil.
    {kIntervalOrange, pen(kIntervalOrange, 3, ChartPenStyle::Solid), pen(kIntervalOrange, 3, ChartPenStyle::Solid),
     0.0, 0, false},
    // RAÍZES: green dots.
    {kRootGreen, pen(kRootGreen, 3, ChartPenStyle::Dot), pen(kRootGreen, 3, ChartPenStyle::Dot), 0.0, 0, false},
    // LF (N): red dashes, so it parts from RAÍZES by its pen too.
    {kCheckDayRed, pen(kCheckDayRed, 3, ChartPenStyle::Dash), pen(kCheckDayRed, 3, ChartPenStyle::Dash), 0.0, 0,
     false},
    // dreno: as the window's.
    chart1::seriesStyle(kDrainSeries),
}};

}  // namespace

const ChartSeriesStyle &seriesStyle(std::size_t index)
{
    if (index >= kSeriesStyles.size())
        throw ChartError("List index out of bounds (" + std::to_string(index) + ")");
    return kSeriesStyles[index];
}

}  // namespace page_looks
