// SPDX-License-Identifier: GPL-3.0-or-later
// How the head-over-time chart looks, as plain data: its texts, where its axes
// start, and the pens of its four series, borrowed from the cross-section's
// series they stand for, so a student matches them at a glance. The texts are
// Portuguese; the view and the window translate them when they show them
// (context "Hydrograph").
#pragma once

#include <string_view>

#include "chart/Chart1Style.h"
#include "text/TranslatableText.h"

namespace hydrograph {

inline constexpr const char *kContext = "Hydrograph";

inline constexpr std::string_view kTitle = QT_TRANSLATE_NOOP("Hydrograph", "Lençol no meio do espaçamento");
inline constexpr std::string_view kDaysTitle = QT_TRANSLATE_NOOP("Hydrograph", "dias desde o início");
inline constexpr std::string_view kHeadTitle = QT_TRANSLATE_NOOP("Hydrograph", "h no meio (m)");

// Legend titles of the series.
inline constexpr std::string_view kHeadName = QT_TRANSLATE_NOOP("Hydrograph", "h(t)");
inline constexpr std::string_view kRootZoneName = QT_TRANSLATE_NOOP("Hydrograph", "RAÍZES (P/3)");
inline constexpr std::string_view kCheckDayName = QT_TRANSLATE_NOOP("Hydrograph", "h no dia N");
// The equilibrium line's title and label: this, then the check-day as typed.
inline constexpr std::string_view kEquilibriumPrefix = QT_TRANSLATE_NOOP("Hydrograph", "equilíbrio no dia ");
// In rain mode the line is the check-day head of the one fall, not an
// equilibrium: this, with the check-day as typed in place of %1.
inline constexpr std::string_view kRainCheckDayLabel = QT_TRANSLATE_NOOP("Hydrograph", "h no dia %1 após a chuva");
inline constexpr std::string_view kSoilSurfaceName = QT_TRANSLATE_NOOP("Hydrograph", "superfície (P)");
// The run kept for comparison.
inline constexpr std::string_view kReferenceName = QT_TRANSLATE_NOOP("Hydrograph", "referência");

// Axes start at 0 .. these and double as the run needs.
inline constexpr double kInitialDays = 8;      // days
inline constexpr double kInitialHead = 0.25;   // m

// The head line: a solid line in the live water table's colour.
inline constexpr ChartPen kHeadPen = {chart1::kPalette[0], 1, ChartPenStyle::Solid, ChartPenCap::Flat};
// The check-day markers: filled circles in the check-day curve's colour.
inline constexpr ChartRgb kCheckDayColour = chart1::kPalette[2];
inline constexpr int kCheckDayMarkerSize = 6;  // pixels across
// The equilibrium check-day head: a dashed line in the check-day colour.
inline constexpr ChartRgb kEquilibriumColour = chart1::kPalette[2];
inline constexpr int kEquilibriumWidth = 2;  // pixels
// A run kept for comparison: its heads and its equilibrium line in the same
// hues, faded to pale ones, so the run as it goes stands out over it.
inline constexpr ChartPen kReferenceHeadPen = {{160, 176, 204}, 1, ChartPenStyle::Solid, ChartPenCap::Flat};
inline constexpr ChartRgb kReferenceEquilibriumColour = {246, 178, 150};
// The root-zone level is drawn with the RAÍZES series' own pen.
// The soil surface at P: a solid earth-brown line, the ground the water table
// must stay below.
inline constexpr ChartPen kSoilSurfacePen = {{140, 90, 40}, 2, ChartPenStyle::Solid, ChartPenCap::Flat};

}  // namespace hydrograph
