// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/EngineAnalysis.h"

namespace vadorim {

AnalysisReport analyseWithEngine(const AnalysisInputs &inputs, const CancelCheck &cancel)
{
    AnalysisReport report;
    report.inputs = inputs;
    try {
        report.equilibrium = findEquilibrium(inputs, cancel);
    } catch (const AnalysisError &failure) {
        report.equilibriumFailure = failure;
    }
    // Asked even when the equilibrium failed: a spacing that does not read
    // leaves the largest spacing answerable, since the finder chooses it.
    try {
        report.spacing = findLargestSpacing(inputs, cancel);
    } catch (const AnalysisError &failure) {
        report.spacingFailure = failure;
    }
    if (inputs.withSteadyState) {
        try {
            report.steady = findSteadySpacing(inputs);
        } catch (const AnalysisError &failure) {
            report.steadyFailure = failure;
        }
    }
    return report;
}

DesignCurveReport designCurveWithEngine(const DesignCurveRequest &request, const CancelCheck &cancel)
{
    DesignCurveReport report;
    report.inputs = request;
    try {
        report.curve = findDesignCurve(request.inputs, request.range, cancel);
    } catch (const AnalysisError &failure) {
        report.failure = failure;
    }
    return report;
}

}  // namespace vadorim
