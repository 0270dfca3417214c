// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis as the page's Web Worker asks it, and the inputs' table, as
// plain JSON data: the page shows the figures and words them, it computes
// none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/AnalysisReport.h"
#include "analysis/DesignCurve.h"
#include "session/DesignCurveRequest.h"
#include "model/Message.h"

namespace vadorim::web {

// The equilibrium and the largest spacing for `inputs` (analyseWithEngine),
// as JSON:
//   "inputs": {"texts", "rain", "decimalSeparator", "conventions":
//     {"meanFlowDepth", "drainRadius" (m, or null: D as typed), "decay"} under
//     the names vadorim-sim gives them, "withSteadyState"}, what it was asked,
//     so the page can drop an answer to inputs that have changed since;
//   "equilibrium": null, or {"rain", "h0", "hBefore", "hCheckDay",
//     "rootZone", "soilSurface" (m; null where it does not apply),
//     "waterlogged", "meets" (null: no verdict), "cyclesTo1mm", "cycles",
//     "ticks", "maxDischarge" (mm/day, or null unless asked),
//     "depthBelowDrains" (m), "figures": {"h0", "hBefore", "hCheckDay", "rootZone"} as the
//     panel shows them, to the millimetre in the inputs' notation};
//   "equilibriumFailure", "spacingFailure": null, or {"kind" ("input" |
//     "notConverged"), "input" (its name, or null), "text" (the message in
//     Portuguese with %1, %2 for its values, the key of its translation),
//     "values", "message" (the text with its values put in)};
//   "spacing": null, or {"outcome" ("found" | "largestMeets" |
//     "smallestFails" | "checkDayNeverComes"), "spacing" (m, or null),
//     "spacingText" (what "Usar" types into L, to the centimetre in the
//     inputs' notation; null when there is none to use)};
//   "steady": null unless asked, or Hooghoudt's spacing: {"outcome" ("found"
//     | "largestMeets" | "smallestFails" | "none"), "spacing" (m, or null),
//     "drainRadius" (m), "equivalentDepth" (m, or null), "why" (null, or
//     {"text", "values"}: why there is none)}; "steadyFailure": null, or as
//     "equilibriumFailure".
std::string analysisJson(const AnalysisInputs &inputs);
// The inputs alone, as "inputs" above.
std::string analysisInputsJson(const AnalysisInputs &inputs);
std::string analysisReportJson(const AnalysisReport &report);

// The answer analysisReportJson wrote, read back as the page hands it in
// again (JSON.stringify of the parsed answer): the very report, every double
// included. None for a text that is not such an answer.
std::optional<AnalysisReport> readAnalysisReportJson(const std::string &json);

// The design curve the page asks its worker for (designCurveRequestFor), as
// JSON: null, or {"inputs" (as in analysisJson, L's text left empty),
// "first", "last", "count"}, what designCurve() takes.
std::string designCurveRequestJson(const std::optional<DesignCurveRequest> &request);

// The design curve over `range` (findDesignCurveWithin on the calling thread
// alone), as JSON:
//   "inputs" (as in analysisJson) and "range": {"first",
//     "last", "count"}, what it was asked;
//   "failure": null, or the failure of the whole curve, as in analysisJson;
//   "rain", "rootZone" (m, or null without a curve), "top" (the highest of
//     the root-zone line and the heads, m, or null without a curve);
//   "points": [{"spacing", "hCheckDay" (m, or null), "meets" (or null),
//     "failure" (null, or as above)}] in the range's order;
//   "note": null, or what the chart says about the points it leaves out,
//     as the window's DesignCurveNote words it: {"kind" ("failure": the
//     whole curve's; "noPoint": every spacing failed; "somePoints": "failed"
//     of "points" failed; "checkDayNeverComes"), "failed", "points",
//     "failure" (the curve's, or the first failed spacing's), "message"
//     ({"text", "values"}: the check-day that never comes)}.
std::string designCurveJson(const AnalysisInputs &inputs, const DesignCurveRange &range);

// The eight inputs, in the tick's order, as JSON rows: "name", "defaultText"
// (in the notation of `decimalSeparator`), "unit", "shortCaption" (beside the
// box), "caption" and "toolTip" (Portuguese, translated under the context
// "TForm1"), "shownAt" (where the window shows the box, 0 the top), "typical": {"low",
// "high"} where "high" may instead be "highInput", another input's name.
std::string inputTableJson(const std::string &decimalSeparator);

// A figure as the panel writes it (panelFigureText): `decimals` decimals with
// the given separator, an exact half away from zero, no grouping; a huge one
// (1e9 or more) with six significant digits.
std::string panelFigure(double value, int decimals, const std::string &decimalSeparator);

// The "note" of a curve as designCurveJson wrote it; none for a text that is
// not such a curve.
std::optional<DesignCurveNote> readDesignCurveNoteJson(const std::string &curveJson);

class JsonText;

// A message as the page words it, for the answers' notes and the files'
// reports alike: {"text" (Portuguese with %1, %2 for its values, the key of
// its translation), "values"}.
void writeMessage(JsonText &json, const Message &message);

}  // namespace vadorim::web
