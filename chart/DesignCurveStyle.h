// SPDX-License-Identifier: GPL-3.0-or-later
// How the design curve's chart looks, as plain data: the curve in the
// check-day colour of the head over time, whose markers it continues; the
// spacing typed into L as a disc in the live water table's colour; the largest
// spacing that meets as a grey dashed line; the note in red; and the head axis
// from 0 to a little above the highest thing drawn, leaving room for the
// largest spacing's label.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

#include "chart/Chart1Style.h"
#include "chart/HydrographStyle.h"

namespace design_curve {

inline constexpr ChartRgb kCurveColour = hydrograph::kCheckDayColour;
inline constexpr int kCurveWidth = 2;       // pixels
inline constexpr int kCurveMarkerSize = 4;  // pixels across
// A disc with a black border of one pixel.
inline constexpr ChartRgb kTypedSpacingColour = chart1::kPalette[0];
inline constexpr int kTypedSpacingMarkerSize = 9;  // pixels across
// A dashed line one pixel wide, and its label.
inline constexpr ChartRgb kLargestSpacingColour = {60, 60, 60};
inline constexpr ChartRgb kNoteColour = {192, 0, 0};

// The legend: its entries in order, each with its name for the page's data
// and its Portuguese title in its translation context.
struct LegendEntry {
    std::string_view key;
    const char *context;
    std::string_view title;
};
inline constexpr const char *kContext = "DesignCurveView";
inline constexpr std::array<LegendEntry, 3> kLegend = {{
    {"curve", kContext, QT_TRANSLATE_NOOP("DesignCurveView", "h no dia N")},
    {"rootZone", hydrograph::kContext, hydrograph::kRootZoneName},
    {"typedSpacing", kContext, QT_TRANSLATE_NOOP("DesignCurveView", "L digitado")},
}};

}  // namespace design_curve

namespace vadorim {

// The head axis's upper end for `top`, the highest head drawn (the curve, the
// root-zone line and the dot at L): 15 % above it; 1 when nothing above 0 is
// drawn; `top` itself when the room above would overflow.
inline double designCurveHeadTop(double top)
{
    constexpr double kHeadroom = 1.15;
    if (!(top > 0))
        return 1;
    const double withRoom = top * kHeadroom;
    return std::isfinite(withRoom) ? withRoom : top;
}

}  // namespace vadorim
