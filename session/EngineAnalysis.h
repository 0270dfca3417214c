// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis a front end shows, asked of the engine: the settled heads with
// the verdict, and the largest spacing that meets it, for the same inputs;
// and the design curve over a range of spacings. Runs on a worker (a thread
// beside the window's, the page's Web Worker); reads only its arguments.
#pragma once

#include "session/AnalysisReport.h"
#include "session/DesignCurveRequest.h"

namespace vadorim {

// Each question's failure is kept as its answer; a cancellation ends both
// (AnalysisCancelled goes through to the caller).
AnalysisReport analyseWithEngine(const AnalysisInputs &inputs, const CancelCheck &cancel);

// The curve, or the failure of the inputs that fails it as a whole; a
// cancellation goes through to the caller.
DesignCurveReport designCurveWithEngine(const DesignCurveRequest &request, const CancelCheck &cancel);

}  // namespace vadorim
