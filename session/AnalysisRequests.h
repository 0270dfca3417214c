// SPDX-License-Identifier: GPL-3.0-or-later
// The bookkeeping behind the analysis a front end keeps up to date, without a
// thread or a timer: every change of an input text or of the mode hands in the
// inputs as they stand; once a pause (200 ms) has passed since the last change
// the computation is started on the front end's worker, with a flag to stop
// it. A computation whose inputs have changed meanwhile is told to stop, and
// its answer is dropped: only an answer for the inputs as they stand is ever
// delivered. Times are a steady clock's readings, given with each event.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "AnalysisReport.h"

namespace vadorim {

class AnalysisRequests {
public:
    using Time = std::chrono::milliseconds;
    static constexpr Time kDefaultDelay{200};

    // A computation to start: its inputs and the flag that tells it to stop.
    struct Job {
        AnalysisInputs inputs;
        std::shared_ptr<std::atomic<bool>> cancel;
    };

    // The pause after the last change before computing.
    void setDelay(Time delay) { delay_ = delay; }
    Time delay() const { return delay_; }

    // The inputs at `now`: the answer is wanted for these.
    void request(const AnalysisInputs &inputs, Time now);
    // When the pause is over and a computation is due to start, if one is.
    std::optional<Time> startDue() const { return startDue_; }
    // The pause is over: the computation to hand to the worker, if it can
    // start now (one still stopping starts it when it ends).
    std::optional<Job> start(Time now);
    // The worker is done with `result`. Returns true when it is the answer for
    // the inputs as they stand (report() now holds it); then or otherwise,
    // next() may hold the computation to start at once.
    bool finished(AnalysisReport result);
    std::optional<Job> next();

    // True from a change until its answer is delivered.
    bool computing() const { return computing_; }
    // True while a computation is on the worker.
    bool running() const { return running_; }
    // The last answer delivered, if any.
    const std::optional<AnalysisReport> &report() const { return report_; }
    // Tells a running computation to stop (the front end is closing).
    void cancelRunning();

private:
    Job launch();

    Time delay_ = kDefaultDelay;
    std::optional<AnalysisInputs> wanted_;  // the inputs as they stand
    std::optional<Time> startDue_;          // the pause is running until then
    bool running_ = false;                  // a computation is on the worker
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::optional<AnalysisReport> report_;
    bool computing_ = false;
};

}  // namespace vadorim
