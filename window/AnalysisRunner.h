// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the analysis off the window's thread. Every change of an input text or
// of the mode hands the runner the current inputs; 200 ms after the last one
// it starts the computation on a worker (QtConcurrent). A computation whose
// inputs have changed meanwhile is told to stop and its answer is dropped:
// only an answer for the inputs as they stand now is ever delivered. The
// worker gets copies of the inputs and never touches a widget.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>

#include "AnalysisReport.h"

namespace vadorim {

class AnalysisRunner : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultDelayMs = 200;

    explicit AnalysisRunner(AnalysisComputation computation, QObject *parent = nullptr);
    // Stops a computation still running and waits for it.
    ~AnalysisRunner() override;

    // The pause after the last change before computing.
    void setDelay(int milliseconds) { delay_.setInterval(milliseconds); }

    // The inputs now: the answer is wanted for these.
    void request(const AnalysisInputs &inputs);

    // True from a change until its answer is delivered.
    bool computing() const { return computing_; }
    // The last answer delivered, if any.
    const std::optional<AnalysisReport> &report() const { return report_; }

signals:
    // The shown answer is stale (true) or up to date again (false).
    void computingChanged(bool computing);
    // The answer for the inputs as they stand.
    void reportReady(const vadorim::AnalysisReport &report);

private:
    void start();
    void finished();
    void setComputing(bool computing);

    AnalysisComputation computation_;
    // One worker of its own, at idle priority: a long analysis (an irrigation
    // interval of a thousand days runs it to its caps) takes only the time the
    // animation and the display leave over.
    QThreadPool worker_;
    QTimer delay_;
    QFutureWatcher<AnalysisReport> watcher_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::optional<AnalysisInputs> wanted_;   // the inputs as they stand
    bool running_ = false;                   // a computation is on a worker
    std::optional<AnalysisReport> report_;
    bool computing_ = false;
};

}  // namespace vadorim
