// SPDX-License-Identifier: GPL-3.0-or-later
// What the analysis engine answered for one set of inputs, as the window shows
// it: the equilibrium and the largest spacing, each with the message it failed
// with instead, and the inputs it was computed for, so an answer to texts that
// have since changed can be told apart and dropped.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analysis/Analysis.h"
#include "analysis/SteadySpacing.h"

namespace vadorim {

struct AnalysisReport {
    AnalysisInputs inputs;
    std::optional<Equilibrium> equilibrium;
    std::optional<AnalysisError> equilibriumFailure;  // when there is no equilibrium
    std::optional<SpacingLimit> spacing;
    std::optional<AnalysisError> spacingFailure;      // when there is no spacing answer
    // Hooghoudt's spacing, when the inputs ask for it (withSteadyState).
    std::optional<SteadySpacing> steady;
    std::optional<AnalysisError> steadyFailure;
    bool cancelled = false;                           // abandoned: inputs changed meanwhile
};

// Works out the report for `inputs` on a worker thread, asking `cancel` now
// and then whether to give up. Reads only its arguments.
using AnalysisComputation = std::function<AnalysisReport(const AnalysisInputs &inputs, const CancelCheck &cancel)>;

}  // namespace vadorim
