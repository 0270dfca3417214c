// SPDX-License-Identifier: GPL-3.0-or-later
// The field the cross-section cuts through, read off the chart as plain data
// for a front end that draws it under the curves: the soil from the surface
// down to the impermeable layer, the band the roots take up above the
// RAÍZES line, the drains, and the stretch of surface where water pools
// because the live water table stands above it. Everything here is the
// chart's own figures; nothing is worked out anew.
#pragma once

#include <optional>
#include <vector>

class TChart;

struct FieldPicture {
    // The spacing between the drains, as the bottom axis runs, m.
    double left = 0;
    double right = 0;
    // The soil surface and the impermeable layer: the left axis's ends, m.
    double surface = 0;
    double barrier = 0;
    // The roots take up the soil from this line to the surface; none until
    // the run has drawn its RAÍZES line.
    std::optional<double> rootLine;
    // The drains' places, m.
    struct Point {
        double x;
        double y;
        friend bool operator==(const Point &, const Point &) = default;
    };
    std::vector<Point> drains;
    // From where to where along the spacing the live water table stands above
    // the surface, m: the water pools there. None while it stays below.
    struct Span {
        double from;
        double to;
        friend bool operator==(const Span &, const Span &) = default;
    };
    std::optional<Span> pooled;

    friend bool operator==(const FieldPicture &, const FieldPicture &) = default;
};

// The field as `chart` (the cross-section, Chart1Layout's series) shows it now.
FieldPicture fieldPicture(const TChart &chart);
