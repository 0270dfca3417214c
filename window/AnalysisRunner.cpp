// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AnalysisRunner.h"

namespace vadorim {

AnalysisRunner::AnalysisRunner(AnalysisComputation computation, QObject *parent)
    : QObject(parent), runner_(std::move(computation), &AnalysisRunner::failureInto)
{
    runner_.onComputingChanged([this](bool computing) { emit computingChanged(computing); });
    runner_.onAnswer([this](const AnalysisReport &report) { emit reportReady(report); });
}

AnalysisRunner::~AnalysisRunner() = default;

void AnalysisRunner::failureInto(AnalysisReport &report, const AnalysisError &failure)
{
    report.equilibriumFailure = failure;
}

}  // namespace vadorim
