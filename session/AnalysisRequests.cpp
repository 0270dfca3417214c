// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisRequests.h"

#include <utility>

namespace vadorim {

void AnalysisRequests::request(const AnalysisInputs &inputs, Time now)
{
    if (wanted_ == inputs)
        return;
    wanted_ = inputs;
    if (running_)
        cancel_->store(true);
    // Changed and changed back before anything new was computed: the answer
    // on show is right again.
    if (report_ && report_->inputs == inputs) {
        startDue_.reset();
        computing_ = false;
        return;
    }
    startDue_ = now + delay_;
    computing_ = true;
}

std::optional<AnalysisRequests::Job> AnalysisRequests::start(Time now)
{
    if (!startDue_ || now < *startDue_)
        return std::nullopt;
    startDue_.reset();
    // A computation for older inputs is still stopping; its end starts this one.
    if (running_ || !wanted_)
        return std::nullopt;
    return launch();
}

AnalysisRequests::Job AnalysisRequests::launch()
{
    running_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    return Job{*wanted_, cancel_};
}

bool AnalysisRequests::finished(AnalysisReport result)
{
    running_ = false;
    if (wanted_ && result.inputs == *wanted_ && !result.cancelled) {
        report_ = std::move(result);
        computing_ = false;
        return true;
    }
    return false;
}

std::optional<AnalysisRequests::Job> AnalysisRequests::next()
{
    // Stale or abandoned answers are dropped; the answer for the inputs as
    // they stand comes next, once their pause is over.
    if (running_ || !computing_ || startDue_ || !wanted_)
        return std::nullopt;
    return launch();
}

void AnalysisRequests::cancelRunning()
{
    if (running_)
        cancel_->store(true);
}

}  // namespace vadorim
