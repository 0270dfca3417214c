// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisRunner.h"

#include <QtConcurrent/QtConcurrentRun>

namespace vadorim {

namespace {

// On the worker: the computation, with any escaping failure turned into the
// report's message rather than lost in the thread pool.
AnalysisReport compute(const AnalysisComputation &computation, const AnalysisInputs &inputs,
                       const std::shared_ptr<std::atomic<bool>> &cancel)
{
    AnalysisReport report;
    try {
        report = computation(inputs, [cancel] { return cancel->load(std::memory_order_relaxed); });
    } catch (const AnalysisCancelled &) {
        report.cancelled = true;
    } catch (const AnalysisError &failure) {
        report.equilibriumFailure = failure;
    } catch (const std::exception &failure) {
        report.equilibriumFailure = AnalysisError(AnalysisError::Kind::Input, failure.what());
    } catch (...) {
        // Worded by the panel, like the analysis's own messages.
        report.equilibriumFailure =
            AnalysisError(AnalysisError::Kind::Input, QT_TRANSLATE_NOOP("Messages", "falha desconhecida"));
    }
    report.inputs = inputs;
    return report;
}

}  // namespace

namespace {

// A steady clock's reading, as the request bookkeeping takes its times.
AnalysisRequests::Time now()
{
    return std::chrono::duration_cast<AnalysisRequests::Time>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

AnalysisRunner::AnalysisRunner(AnalysisComputation computation, QObject *parent)
    : QObject(parent), computation_(std::move(computation))
{
    worker_.setMaxThreadCount(1);
    worker_.setThreadPriority(QThread::IdlePriority);
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &AnalysisRunner::startDue);
    connect(&watcher_, &QFutureWatcher<AnalysisReport>::finished, this, &AnalysisRunner::finished);
}

AnalysisRunner::~AnalysisRunner()
{
    if (requests_.running()) {
        requests_.cancelRunning();
        watcher_.waitForFinished();
    }
}

template <typename Step>
auto AnalysisRunner::step(Step &&change)
{
    const bool before = requests_.computing();
    auto result = change();
    if (requests_.computing() != before)
        emit computingChanged(requests_.computing());
    return result;
}

void AnalysisRunner::request(const AnalysisInputs &inputs)
{
    step([&] {
        requests_.request(inputs, now());
        return 0;
    });
    if (requests_.startDue())
        delay_.start(int(requests_.delay().count()));
    else
        delay_.stop();
}

void AnalysisRunner::startDue()
{
    // The timer fired at the end of the pause; the bookkeeping's own clock
    // may read a hair earlier, so the pause is taken as over.
    const auto due = requests_.startDue();
    if (auto job = requests_.start(due ? std::max(*due, now()) : now()))
        launch(std::move(*job));
}

void AnalysisRunner::launch(AnalysisRequests::Job job)
{
    watcher_.setFuture(QtConcurrent::run(&worker_, compute, computation_, std::move(job.inputs), std::move(job.cancel)));
}

void AnalysisRunner::finished()
{
    const bool delivered = step([&] { return requests_.finished(watcher_.result()); });
    if (delivered) {
        emit reportReady(*requests_.report());
        return;
    }
    if (auto job = requests_.next())
        launch(std::move(*job));
}

}  // namespace vadorim
