// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AnalysisRunner.h"

namespace vadorim {

AnalysisRunner::AnalysisRunner(AnalysisComputation computation, QObject *parent)
    : QObject(parent), runner_(std::move(computation), &AnalysisRunner::failureInto)
{
    // The runner's two callbacks are relayed as this object's Qt signals, so listeners connect
    // here rather than to the runner.
    runner_.onComputingChanged([this](bool computing) { emit computingChanged(computing); });
    runner_.onAnswer([this](const AnalysisReport &report) { emit reportReady(report); });
}

AnalysisRunner::~AnalysisRunner() = default;

std::optional<AnalysisReport> AnalysisRunner::answerFor(const AnalysisInputs &inputs) const
{
    const std::optional<AnalysisReport> &answer = report();
    // An answer counts only when its inputs match whole and it was not cancelled; a cancelled run
    // for the same inputs still yields none.
    if (answer && answer->inputs == inputs && !answer->cancelled)
        return answer;
    return std::nullopt;
}

// Only the equilibrium failure is set; the report's other fields stay as the runner left them.
void AnalysisRunner::failureInto(AnalysisReport &report, const AnalysisError &failure)
{
    report.equilibriumFailure = failure;
}

}  // namespace vadorim
