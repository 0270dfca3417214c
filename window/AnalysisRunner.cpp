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

AnalysisRunner::AnalysisRunner(AnalysisComputation computation, QObject *parent)
    : QObject(parent), computation_(std::move(computation))
{
    worker_.setMaxThreadCount(1);
    worker_.setThreadPriority(QThread::IdlePriority);
    delay_.setSingleShot(true);
    delay_.setInterval(kDefaultDelayMs);
    connect(&delay_, &QTimer::timeout, this, [this] {
        // A computation for older inputs is still stopping; its end starts this one.
        if (!running_)
            start();
    });
    connect(&watcher_, &QFutureWatcher<AnalysisReport>::finished, this, &AnalysisRunner::finished);
}

AnalysisRunner::~AnalysisRunner()
{
    if (running_) {
        cancel_->store(true);
        watcher_.waitForFinished();
    }
}

void AnalysisRunner::request(const AnalysisInputs &inputs)
{
    if (wanted_ == inputs)
        return;
    wanted_ = inputs;
    if (running_)
        cancel_->store(true);
    // Changed and changed back before anything new was computed: the answer
    // on show is right again.
    if (report_ && report_->inputs == inputs) {
        delay_.stop();
        setComputing(false);
        return;
    }
    delay_.start();
    setComputing(true);
}

void AnalysisRunner::start()
{
    if (!wanted_)
        return;
    running_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    watcher_.setFuture(QtConcurrent::run(&worker_, compute, computation_, *wanted_, cancel_));
}

void AnalysisRunner::finished()
{
    running_ = false;
    const AnalysisReport result = watcher_.result();
    if (wanted_ && result.inputs == *wanted_ && !result.cancelled) {
        report_ = result;
        setComputing(false);
        emit reportReady(*report_);
        return;
    }
    // Stale or abandoned: dropped. The answer for the inputs as they stand
    // comes next, once their pause is over.
    if (computing_ && !delay_.isActive())
        start();
}

void AnalysisRunner::setComputing(bool computing)
{
    if (computing == computing_)
        return;
    computing_ = computing;
    emit computingChanged(computing);
}

}  // namespace vadorim
