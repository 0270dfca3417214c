// SPDX-License-Identifier: GPL-3.0-or-later
// The page's requests to one of its workers, kept by the same bookkeeping as
// the window's (session/LatestRequests.h): the page says what it wants and
// when, and at each step hears what to do. A worker cannot see a flag, so a
// computation told to stop is ended by the page (it ends the worker, and a
// fresh one takes the next request). The worker carries the request the core
// writes and brings back the bytes the core wrote; only an answer for the
// inputs as they stand is delivered.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "session/LatestRequests.h"

namespace vadorim::web {

template <class Inputs>
class WorkerRequests {
public:
    struct Answer {
        Inputs inputs;
        bool cancelled = false;
        std::string bytes;
    };
    using Requests = LatestRequests<Inputs, Answer>;
    using Time = typename Requests::Time;

    // What the page does now: end the worker whose computation was told to
    // stop (`stop`), hand the worker `start`, and come back at `due`.
    struct Step {
        bool stop = false;
        std::optional<Inputs> start;
        std::optional<Time> due;
    };

    void want(const Inputs &inputs, Time now) { requests_.request(inputs, now); }
    void withdraw() { requests_.withdraw(); }

    Step step(Time now)
    {
        Step step;
        if (running_ && running_->cancel->load()) {
            step.stop = true;
            requests_.finished(Answer{running_->inputs, true, {}});
            running_.reset();
        }
        if (!running_) {
            running_ = requests_.start(now);
            if (!running_)
                running_ = requests_.next();
            if (running_)
                step.start = running_->inputs;
        }
        step.due = requests_.startDue();
        return step;
    }

    // The worker's answer to what it was handed: true when it is the answer
    // for the inputs as they stand, which report() then holds.
    bool answered(std::string bytes)
    {
        if (!running_)
            return false;
        Answer answer{std::move(running_->inputs), false, std::move(bytes)};
        running_.reset();
        return requests_.finished(std::move(answer));
    }

    // The worker could not answer.
    void failed()
    {
        running_.reset();
        requests_.failed();
    }

    bool computing() const { return requests_.computing(); }
    const std::optional<Answer> &report() const { return requests_.report(); }

private:
    Requests requests_;
    std::optional<typename Requests::Job> running_;
};

}  // namespace vadorim::web
