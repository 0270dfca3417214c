// SPDX-License-Identifier: GPL-3.0-or-later
// The bookkeeping behind an answer a front end keeps up to date, without a
// thread or a timer: every change hands in what the answer is wanted for;
// once a pause has passed since the last change the computation is started on
// the front end's worker, with a flag to stop it. A computation whose inputs
// have changed meanwhile is told to stop, and its answer is dropped: only an
// answer for the inputs as they stand is ever delivered. Times are a steady
// clock's readings, given with each event.
//
// `Answer` holds the inputs it was computed for (`inputs`) and whether it was
// abandoned (`cancelled`).
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace vadorim {

template <class Inputs, class Answer>
class LatestRequests {
public:
    using Time = std::chrono::milliseconds;
    static constexpr Time kDefaultDelay{200};

    // A computation to start: its inputs and the flag that tells it to stop.
    struct Job {
        Inputs inputs;
        std::shared_ptr<std::atomic<bool>> cancel;
    };

    // The pause after the last change before computing.
    void setDelay(Time delay) { delay_ = delay; }
    Time delay() const { return delay_; }

    // The inputs at `now`: the answer is wanted for these.
    void request(const Inputs &inputs, Time now);
    // Nothing is wanted any more (the view that showed it is closed): a
    // computation running is told to stop and its answer will be dropped. The
    // last answer delivered stays, and asking for its inputs again shows it
    // without computing.
    void withdraw();
    // When the pause is over and a computation is due to start, if one is.
    std::optional<Time> startDue() const { return startDue_; }
    // The pause is over: the computation to hand to the worker, if it can
    // start now (one still stopping starts it when it ends).
    std::optional<Job> start(Time now);
    // The worker is done with `result`. Returns true when it is the answer for
    // the inputs as they stand (report() now holds it); then or otherwise,
    // next() may hold the computation to start at once.
    bool finished(Answer result);
    std::optional<Job> next();
    // The worker could not answer at all: nothing is computing any more and
    // no answer is on hand, so asking for any inputs, the same ones too,
    // computes afresh.
    void failed();

    // True from a change until its answer is delivered.
    bool computing() const { return computing_; }
    // True while a computation is on the worker.
    bool running() const { return running_; }
    // The last answer delivered, if any.
    const std::optional<Answer> &report() const { return report_; }
    // Tells a running computation to stop (the front end is closing).
    void cancelRunning();

private:
    Job launch();

    Time delay_ = kDefaultDelay;
    std::optional<Inputs> wanted_;  // the inputs as they stand
    std::optional<Time> startDue_;  // the pause is running until then
    bool running_ = false;          // a computation is on the worker
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::optional<Answer> report_;
    bool computing_ = false;
};

template <class Inputs, class Answer>
void LatestRequests<Inputs, Answer>::request(const Inputs &inputs, Time now)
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

template <class Inputs, class Answer>
void LatestRequests<Inputs, Answer>::withdraw()
{
    wanted_.reset();
    startDue_.reset();
    computing_ = false;
    cancelRunning();
}

template <class Inputs, class Answer>
auto LatestRequests<Inputs, Answer>::start(Time now) -> std::optional<Job>
{
    if (!startDue_ || now < *startDue_)
        return std::nullopt;
    startDue_.reset();
    // A computation for older inputs is still stopping; its end starts this one.
    if (running_ || !wanted_)
        return std::nullopt;
    return launch();
}

template <class Inputs, class Answer>
auto LatestRequests<Inputs, Answer>::launch() -> Job
{
    running_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    return Job{*wanted_, cancel_};
}

template <class Inputs, class Answer>
bool LatestRequests<Inputs, Answer>::finished(Answer result)
{
    running_ = false;
    if (wanted_ && result.inputs == *wanted_ && !result.cancelled) {
        report_ = std::move(result);
        computing_ = false;
        return true;
    }
    return false;
}

template <class Inputs, class Answer>
auto LatestRequests<Inputs, Answer>::next() -> std::optional<Job>
{
    // Stale or abandoned answers are dropped; the answer for the inputs as
    // they stand comes next, once their pause is over.
    if (running_ || !computing_ || startDue_ || !wanted_)
        return std::nullopt;
    return launch();
}

template <class Inputs, class Answer>
void LatestRequests<Inputs, Answer>::failed()
{
    running_ = false;
    wanted_.reset();
    startDue_.reset();
    report_.reset();
    computing_ = false;
}

template <class Inputs, class Answer>
void LatestRequests<Inputs, Answer>::cancelRunning()
{
    if (running_)
        cancel_->store(true);
}

}  // namespace vadorim
