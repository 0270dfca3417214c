// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps an answer up to date off the window's thread: every change hands the
// runner what the answer is wanted for; after a pause it starts the
// computation on a worker of its own (QtConcurrent, one thread at idle
// priority). Which computation runs, which answer is stale and what is on
// show is the session's request bookkeeping (LatestRequests); this class gives
// it a timer, a worker and callbacks. The worker gets copies of the inputs and
// never touches a widget. The analysis and the design curve each have one.
#pragma once

#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "window/SteadyClock.h"
#include "analysis/Analysis.h"
#include "session/LatestRequests.h"
#include "text/TranslatableText.h"

namespace vadorim {

template <class Inputs, class Answer>
class RequestRunner {
public:
    using Requests = LatestRequests<Inputs, Answer>;
    using Computation = std::function<Answer(const Inputs &inputs, const CancelCheck &cancel)>;
    // Puts a failure that escaped the computation into its answer.
    using FailureInto = void (*)(Answer &answer, const AnalysisError &failure);

    static constexpr int kDefaultDelayMs = int(Requests::kDefaultDelay.count());

    RequestRunner(Computation computation, FailureInto failureInto)
        : computation_(std::move(computation)), failureInto_(failureInto)
    {
        worker_.setMaxThreadCount(1);
        // A long computation (an irrigation interval of a thousand days runs
        // it to its caps) takes only the time the animation and the display
        // leave over.
        worker_.setThreadPriority(QThread::IdlePriority);
        delay_.setSingleShot(true);
        QObject::connect(&delay_, &QTimer::timeout, &delay_, [this] { startDue(); });
        QObject::connect(&watcher_, &QFutureWatcher<Answer>::finished, &watcher_, [this] { finished(); });
    }
    RequestRunner(const RequestRunner &) = delete;
    RequestRunner &operator=(const RequestRunner &) = delete;
    // Stops a computation still running and waits for it.
    ~RequestRunner()
    {
        if (requests_.running()) {
            requests_.cancelRunning();
            watcher_.waitForFinished();
        }
    }

    // Told when "computing" changes, and when an answer for the inputs as they
    // stand is delivered.
    void onComputingChanged(std::function<void(bool computing)> listener) { computingChanged_ = std::move(listener); }
    void onAnswer(std::function<void(const Answer &answer)> listener) { answered_ = std::move(listener); }

    // The pause after the last change before computing.
    void setDelay(int milliseconds) { requests_.setDelay(typename Requests::Time(milliseconds)); }

    // The inputs now: the answer is wanted for these.
    void request(const Inputs &inputs)
    {
        step([&] { requests_.request(inputs, now()); });
        if (requests_.startDue())
            delay_.start(int(requests_.delay().count()));
        else
            delay_.stop();
    }
    // No answer is wanted any more; a computation running is told to stop.
    void withdraw()
    {
        step([&] { requests_.withdraw(); });
        delay_.stop();
    }

    // True from a change until its answer is delivered.
    bool computing() const { return requests_.computing(); }
    // True while a computation is on the worker (it may be stopping).
    bool running() const { return requests_.running(); }
    // The last answer delivered, if any.
    const std::optional<Answer> &report() const { return requests_.report(); }
    // How many computations ended because they were told to stop.
    int stoppedEarly() const { return stoppedEarly_; }

private:
    static typename Requests::Time now() { return steadyNow(); }

    // On the worker: the computation, with any escaping failure turned into
    // the answer's message rather than lost in the thread pool.
    static Answer compute(const Computation &computation, FailureInto failureInto, const Inputs &inputs,
                          const std::shared_ptr<std::atomic<bool>> &cancel)
    {
        Answer answer;
        try {
            answer = computation(inputs, [cancel] { return cancel->load(std::memory_order_relaxed); });
        } catch (const AnalysisCancelled &) {
            answer.cancelled = true;
        } catch (const AnalysisError &failure) {
            failureInto(answer, failure);
        } catch (const std::exception &failure) {
            failureInto(answer, AnalysisError(AnalysisError::Kind::Input, failure.what()));
        } catch (...) {
            // Worded by the window, like the analysis's own messages.
            failureInto(answer,
                        AnalysisError(AnalysisError::Kind::Input, QT_TRANSLATE_NOOP("Messages", "falha desconhecida")));
        }
        answer.inputs = inputs;
        return answer;
    }

    // Runs one step of the bookkeeping and tells whether "computing" changed.
    template <typename Step>
    void step(Step &&change)
    {
        const bool before = requests_.computing();
        change();
        if (requests_.computing() != before && computingChanged_)
            computingChanged_(requests_.computing());
    }

    void startDue()
    {
        // The timer fired at the end of the pause; the bookkeeping's own
        // clock may read a hair earlier, so the pause is taken as over.
        const auto due = requests_.startDue();
        if (auto job = requests_.start(due ? std::max(*due, now()) : now()))
            launch(std::move(*job));
    }

    void launch(typename Requests::Job job)
    {
        watcher_.setFuture(QtConcurrent::run(&worker_, &RequestRunner::compute, computation_, failureInto_,
                                             std::move(job.inputs), std::move(job.cancel)));
    }

    void finished()
    {
        Answer answer = watcher_.result();
        stoppedEarly_ += answer.cancelled ? 1 : 0;
        bool delivered = false;
        step([&] { delivered = requests_.finished(std::move(answer)); });
        if (delivered) {
            if (answered_)
                answered_(*requests_.report());
            return;
        }
        if (auto job = requests_.next())
            launch(std::move(*job));
    }

    Computation computation_;
    FailureInto failureInto_;
    Requests requests_;
    std::function<void(bool)> computingChanged_;
    std::function<void(const Answer &)> answered_;
    int stoppedEarly_ = 0;
    QThreadPool worker_;
    QTimer delay_;
    QFutureWatcher<Answer> watcher_;
};

}  // namespace vadorim
