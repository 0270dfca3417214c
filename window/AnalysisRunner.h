// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the analysis off the window's thread. Every change of an input text or
// of the mode hands the runner the current inputs; 200 ms after the last one
// it starts the computation on a worker (QtConcurrent). Which computation
// runs, which answer is stale and what is on show is the session's request
// bookkeeping (AnalysisRequests); RequestRunner gives it a timer and a worker,
// and this class its signals. The worker gets copies of the inputs and never
// touches a widget.
#pragma once

#include <QObject>
#include <optional>

#include "session/AnalysisReport.h"
#include "session/AnalysisRequests.h"
#include "window/RequestRunner.h"

namespace vadorim {

class AnalysisRunner : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultDelayMs = int(AnalysisRequests::kDefaultDelay.count());

    explicit AnalysisRunner(AnalysisComputation computation, QObject *parent = nullptr);
    // Stops a computation still running and waits for it.
    ~AnalysisRunner() override;

    // The pause after the last change before computing.
    void setDelay(int milliseconds) { runner_.setDelay(milliseconds); }

    // The inputs now: the answer is wanted for these.
    void request(const AnalysisInputs &inputs) { runner_.request(inputs); }

    // True from a change until its answer is delivered.
    bool computing() const { return runner_.computing(); }
    // The last answer delivered, if any.
    const std::optional<AnalysisReport> &report() const { return runner_.report(); }
    // The last answer while it answers `inputs` whole; none while a new one
    // is being computed.
    std::optional<AnalysisReport> answerFor(const AnalysisInputs &inputs) const;

signals:
    // The shown answer is stale (true) or up to date again (false).
    void computingChanged(bool computing);
    // The answer for the inputs as they stand.
    void reportReady(const vadorim::AnalysisReport &report);

private:
    // An escaping failure is the equilibrium's: the panel says it.
    static void failureInto(AnalysisReport &report, const AnalysisError &failure);

    // One worker of its own, at idle priority: a long analysis (an irrigation
    // interval of a thousand days runs it to its caps) takes only the time the
    // animation and the display leave over.
    RequestRunner<AnalysisInputs, AnalysisReport> runner_;
};

}  // namespace vadorim
