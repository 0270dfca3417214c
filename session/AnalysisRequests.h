// SPDX-License-Identifier: GPL-3.0-or-later
// The requests behind the analysis a front end keeps up to date: every change
// of an input text or of the mode hands in the inputs as they stand; once a
// pause (200 ms) has passed since the last change the computation is started
// on the front end's worker. Which computation runs and which answer is stale
// is LatestRequests' bookkeeping.
#pragma once

#include "session/AnalysisReport.h"
#include "session/LatestRequests.h"

namespace vadorim {

using AnalysisRequests = LatestRequests<AnalysisInputs, AnalysisReport>;

}  // namespace vadorim
