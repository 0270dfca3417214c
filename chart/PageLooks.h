// SPDX-License-Identifier: GPL-3.0-or-later
// How the page draws the run's curves.
// The window keeps its own looks (Chart1Style.h, HydrographStyle.h); the page
// takes these, chosen so that every curve of the run tells itself apart by
// its pen or its marker as well as its colour, and stands at 3:1 or more
// against white and against each of the field's fills. The run kept for
// comparison is faded on purpose and keeps the window's pale pens.
#pragma once

#include <cstddef>

#include "chart/Chart1Layout.h"
#include "chart/Chart1Style.h"
#include "chart/FieldLooks.h"

namespace page_looks {

// The cross-section's five series, in Chart1Layout's order.
const ChartSeriesStyle &seriesStyle(std::size_t index);

// The head over time: the head, the check-day markers and the equilibrium
// line drawn in the check-day curve's red, the root zone with the RAÍZES pen.
inline constexpr ChartRgb kCheckDayRed = {190, 30, 0};
inline constexpr ChartPen kHeadPen = {chart1::kPalette[0], 2, ChartPenStyle::Solid, ChartPenCap::Flat};
inline constexpr ChartRgb kCheckDayColour = kCheckDayRed;
inline constexpr ChartRgb kEquilibriumColour = kCheckDayRed;
// The soil surface at P: a broad brown band, the ground, wider than any curve.
inline constexpr ChartPen kSoilSurfacePen = {field_looks::kSurface, 4, ChartPenStyle::Solid, ChartPenCap::Flat};

}  // namespace page_looks
