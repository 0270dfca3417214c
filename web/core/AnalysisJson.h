// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis as the page's Web Worker asks it, and the inputs' table, as
// plain JSON data: the page shows the figures and words them, it computes
// none.
#pragma once

#include <string>

#include "AnalysisReport.h"

namespace vadorim::web {

// The equilibrium and the largest spacing for `inputs` (analyseWithEngine),
// as JSON:
//   "inputs": {"texts", "rain", "decimalSeparator"}, what it was asked, so the
//     page can drop an answer to texts that have changed since;
//   "equilibrium": null, or {"rain", "h0", "hBefore", "hCheckDay",
//     "rootZone", "soilSurface" (m; null where it does not apply),
//     "waterlogged", "meets" (null: no verdict), "cyclesTo1mm", "cycles",
//     "ticks", "figures": {"h0", "hBefore", "hCheckDay", "rootZone"} as the
//     panel shows them, to the millimetre in the inputs' notation};
//   "equilibriumFailure", "spacingFailure": null, or {"kind" ("input" |
//     "notConverged"), "input" (its name, or null), "text" (the message in
//     Portuguese with %1, %2 for its values, the key of its translation),
//     "values", "message" (the text with its values put in)};
//   "spacing": null, or {"outcome" ("found" | "largestMeets" |
//     "smallestFails" | "checkDayNeverComes"), "spacing" (m, or null),
//     "spacingText" (what "Usar" types into L, to the centimetre in the
//     inputs' notation; null when there is none to use)}.
std::string analysisJson(const AnalysisInputs &inputs);
std::string analysisReportJson(const AnalysisReport &report);

// The eight inputs, in the tick's order, as JSON rows: "name", "defaultText"
// (in the notation of `decimalSeparator`), "unit", "caption" and "toolTip"
// (Portuguese, translated under the context "TForm1"), "typical": {"low",
// "high"} where "high" may instead be "highInput", another input's name.
std::string inputTableJson(const std::string &decimalSeparator);

// A figure as the panel writes it (panelFigureText): `decimals` decimals with
// the given separator, an exact half away from zero, no grouping; a huge one
// (1e9 or more) with six significant digits.
std::string panelFigure(double value, int decimals, const std::string &decimalSeparator);

}  // namespace vadorim::web
