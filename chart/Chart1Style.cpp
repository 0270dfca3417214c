// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/Chart1Style.h"

#include <string>

#include "chart/Chart1Layout.h"
#include "chart/ChartError.h"
#include "text/TranslatableText.h"

namespace chart1 {

namespace {

constexpr ChartRgb kBlack = {0, 0, 0};
constexpr ChartRgb kRed = {255, 0, 0};
constexpr ChartRgb kRootGreen = {0, 128, 64};

constexpr ChartPen thickDots(ChartRgb colour) { return {colour, 3, ChartPenStyle::Dot, ChartPenCap::Square}; }

const std::array<ChartSeriesStyle, kChart1SeriesCount> kSeriesStyles = {{
    // LF(t): bars without outline in the first palette colour.
    {kPalette[0], kNoPen, kNoPen, 0.70, 0, false},
    // LF(TR): solid, 3 pixels.
    {kPalette[1], {kPalette[1], 3, ChartPenStyle::Solid, ChartPenCap::Flat},
     {kPalette[1], 3, ChartPenStyle::Solid, ChartPenCap::Flat}, 0.0, 0, false},
    // RAÍZES: its own green, dotted.
    {kRootGreen, thickDots(kRootGreen), thickDots(kRootGreen), 0.0, 0, false},
    // LF (N): the curve takes the third palette colour, but the pen keeps its
    // own red, and the legend draws its sample with that pen.
    {kPalette[2], thickDots(kPalette[2]), thickDots(kRed), 0.0, 0, false},
    // dreno: black circles joined by a line of small dots, each with its value.
    {kBlack, {kBlack, 1, ChartPenStyle::SmallDots, ChartPenCap::Flat},
     {kBlack, 1, ChartPenStyle::SmallDots, ChartPenCap::Flat}, 0.0, 8, true},
}};

const ChartAxisStyle kLeftAxis = {QT_TRANSLATE_NOOP("Chart1", "profundidade/altura (m)"), 0.1, 1, 5, 1};
const ChartAxisStyle kBottomAxis = {QT_TRANSLATE_NOOP("Chart1", "Distância entre os drenos (m)"), 1.0, 3, 4, 2};

}  // namespace

const ChartAxisStyle &leftAxisStyle() { return kLeftAxis; }
const ChartAxisStyle &bottomAxisStyle() { return kBottomAxis; }

const ChartSeriesStyle &seriesStyle(std::size_t index)
{
    if (index >= kSeriesStyles.size())
        throw ChartError("List index out of bounds (" + std::to_string(index) + ")");
    return kSeriesStyles[index];
}

}  // namespace chart1
