// SPDX-License-Identifier: GPL-3.0-or-later
// How Chart1 looks, as plain data: its texts, its two axes' titles and ticks, and
// the colour, pen and legend sample of each of its five series. The view turns
// this into drawing settings; nothing here draws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

struct ChartRgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const ChartRgb &, const ChartRgb &) = default;
};

enum class ChartPenStyle {
    None,       // nothing drawn
    Solid,
    Dot,        // dots as long as the pen is wide
    SmallDots,  // every other pixel
    Dash,       // dashes four widths long, with gaps of two
};

enum class ChartPenCap { Flat, Square };

struct ChartPen {
    ChartRgb colour;
    int width;  // pixels
    ChartPenStyle style;
    ChartPenCap cap;
};

// No line at all: a bar series' pen.
inline constexpr ChartPen kNoPen = {{0, 0, 0}, 0, ChartPenStyle::None, ChartPenCap::Flat};

struct ChartSeriesStyle {
    ChartRgb colour;         // the colour the curve, bars and points are drawn in
    ChartPen line;           // a line series' line; style None for bars
    ChartPen legendLine;     // the sample drawn in the legend for a line series
    double barWidthRatio;    // bars: width as a share of the space between bars; 0 for lines
    int pointHalfSize;       // a circle of this half-width and half-height at each point, pixels; 0 for none
    bool valueMarks;         // each point labelled with its y value, joined to it by a short arrow
};

struct ChartAxisStyle {
    std::string_view title;
    double labelStep;        // distance between two labels, in axis units
    int minorTickCount;      // minor ticks between two labels
    int tickLength;          // pixels, outwards
    int minorTickLength;     // pixels, outwards
};

namespace chart1 {

// The colours given, in order, to series that have none of their own.
inline constexpr std::array<ChartRgb, 3> kPalette = {{{68, 102, 163}, {243, 156, 53}, {241, 76, 20}}};

inline constexpr ChartRgb kBackground = {255, 255, 255};
// The opacity (of 255) of a run kept for comparison, drawn in the series' own pens.
inline constexpr int kReferenceAlpha = 90;
inline constexpr ChartRgb kTextColour = {0, 0, 0};
// Every text inside the chart: axis titles and labels, legend, marks.
inline constexpr std::string_view kTextFamily = "Arial";
inline constexpr int kTextPointSize = 8;

const ChartAxisStyle &leftAxisStyle();
const ChartAxisStyle &bottomAxisStyle();

// The style of the series at `index` of Chart1's series list (see Chart1Layout.h).
const ChartSeriesStyle &seriesStyle(std::size_t index);

}  // namespace chart1
