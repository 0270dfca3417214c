// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve: the inputs read once, as the spacing finder reads them,
// then each spacing stored and run to its equilibrium by CycleRun, as
// findEquilibrium runs it with that spacing typed into L, the spacings shared
// among the processor's threads.

#include "analysis/DesignCurve.h"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "analysis/AnalysisMessages.h"
#include "analysis/CycleRun.h"
#include "model/DoubleChars.h"
#include "model/FloatChecks.h"
#include "model/ModelError.h"
#include "model/TickSteps.h"

namespace vadorim {

namespace {

// TR's text as it reads: without the spaces the reading skips around it.
std::string_view intervalText(const AnalysisInputs &inputs)
{
    std::string_view text = inputs.texts[static_cast<std::size_t>(FormControls::Input::TR)];
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    return text;
}

// The equilibrium at one spacing, from the inputs read without L. What fails
// fails with findEquilibrium's message for that spacing typed into L.
DesignCurvePoint pointAt(const TModelState &fresh, double spacing, double rootZone, const AnalysisInputs &inputs,
                         const AnalysisLimits &limits, const CancelCheck &cancel)
{
    DesignCurvePoint point;
    point.spacing = spacing;
    try {
        TModelState start = fresh;
        try {
            storeSpacing(start, spacing);
        } catch (const InputError &failure) {
            throw AnalysisError(AnalysisError::Kind::Input, failure.what(), failure.input());
        }
        // The first tick's reaction factor at this spacing is the one
        // runCycles works out first, with the same message if it fails; the
        // chart's ranges hold for any spacing above 0.
        if (const std::optional<Message> why = neverSettles(start, inputs.rain, inputs.conventions))
            throw AnalysisError(AnalysisError::Kind::NotConverged, *why);
        CycleRunResult run;
        try {
            run = runCycles(start, inputs.rain, inputs.conventions, CycleRunGoal{}, limits, cancel);
        } catch (const TickCapReached &cap) {
            if (cap.intervalBeyondCap()) {
                throw AnalysisError(AnalysisError::Kind::NotConverged,
                                    intervalBeyondTickCap(intervalText(inputs), limits.maxTicks));
            }
            throw;
        }
        point.hCheckDay = run.cycles[*run.settled].hCheckDay;
        if (point.hCheckDay)
            point.meets = *point.hCheckDay <= rootZone;
    } catch (const AnalysisError &failure) {
        point.failure = failure;
    }
    return point;
}

// How many threads besides the caller's work on a curve of `spacings`
// points when `threads` are asked for (0: as many as the processor runs).
std::size_t helperCountFor(unsigned threads, std::size_t spacings)
{
    const unsigned wanted = threads > 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    return std::min<std::size_t>(wanted - 1, spacings > 0 ? spacings - 1 : 0);
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// WebAssembly without threads (the browser edition, whose page runs the curve
// in a worker of its own): no thread can start, so the caller does it all,
// and none of the threads' machinery is carried in the download.
class HelperThreads {
public:
    using Work = std::function<void(const CancelCheck &stop)>;

    HelperThreads(std::size_t, const Work &) {}
    void stop() { stop_ = true; }
    bool stopping() const { return stop_; }
    void waitAsking(const CancelCheck &) {}
    void join() {}

private:
    bool stop_ = false;
};
#else
// Threads that run `work` beside the caller, with the caller's floating-point
// environment (rounding, precision), so their heads are the caller's bit for
// bit. They stop when told to; a failure of theirs other than stopping (out
// of memory) stops them all and is thrown again by join().
class HelperThreads {
public:
    using Work = std::function<void(const CancelCheck &stop)>;

    HelperThreads(std::size_t count, const Work &work)
    {
        std::fenv_t environment;
        std::fegetenv(&environment);
        try {
            for (std::size_t k = 0; k < count; ++k)
                threads_.emplace_back([this, work, environment] { run(work, environment); });
        } catch (const std::system_error &) {
            // No more threads to be had: the ones started and the caller do it all.
        }
    }
    HelperThreads(const HelperThreads &) = delete;
    HelperThreads &operator=(const HelperThreads &) = delete;
    ~HelperThreads()
    {
        stop();
        for (std::thread &thread : threads_) {
            if (thread.joinable())
                thread.join();
        }
    }

    void stop() { stop_.store(true, std::memory_order_relaxed); }
    bool stopping() const { return stop_.load(std::memory_order_relaxed); }

    // Waits until every helper is done, asking `ask` now and then meanwhile.
    void waitAsking(const CancelCheck &ask)
    {
        std::unique_lock lock(mutex_);
        while (!done_.wait_for(lock, kAskEvery, [this] { return finished_ == threads_.size(); })) {
            if (stopping())
                continue;
            lock.unlock();
            ask();
            lock.lock();
        }
    }

    // Waits for every helper, then throws the first failure of theirs, if any.
    void join()
    {
        for (std::thread &thread : threads_) {
            if (thread.joinable())
                thread.join();
        }
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    static constexpr std::chrono::milliseconds kAskEvery{10};

    void run(const Work &work, const std::fenv_t &environment)
    {
        std::fesetenv(&environment);
        std::exception_ptr failure;
        try {
            work([this] { return stopping(); });
        } catch (const AnalysisCancelled &) {
        } catch (...) {
            failure = std::current_exception();
            stop();
        }
        {
            const std::lock_guard lock(mutex_);
            if (failure && !failure_)
                failure_ = failure;
            ++finished_;
        }
        done_.notify_one();
    }

    std::vector<std::thread> threads_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable done_;
    std::size_t finished_ = 0;
    std::exception_ptr failure_;
};

#endif

}  // namespace

Message curveSpacingsOutOfOrder()
{
    return {QT_TRANSLATE_NOOP("Messages", "Os espaçamentos da curva devem ser números finitos com 0 < L0 < L1"), {}};
}

Message curvePointCountOutOfRange()
{
    return {QT_TRANSLATE_NOOP("Messages", "A curva deve ter de 2 a %1 pontos"), {std::to_string(kMaxCurvePoints)}};
}

void checkCurveRange(const DesignCurveRange &range)
{
    if (!(std::isfinite(range.first) && std::isfinite(range.last) && range.first > 0 && range.last > range.first))
        throw AnalysisError(AnalysisError::Kind::Input, curveSpacingsOutOfOrder(), FormControls::Input::L);
    if (range.count < 2 || range.count > kMaxCurvePoints)
        throw AnalysisError(AnalysisError::Kind::Input, curvePointCountOutOfRange(), FormControls::Input::L);
}

std::vector<double> curveSpacings(const DesignCurveRange &range)
{
    std::vector<double> spacings;
    spacings.reserve(static_cast<std::size_t>(range.count));
    const double width = range.last - range.first;
    const double intervals = static_cast<double>(range.count - 1);
    for (std::int64_t k = 0; k + 1 < range.count; ++k)
        spacings.push_back(range.first + static_cast<double>(k) * width / intervals);
    spacings.push_back(range.last);
    return spacings;
}

DesignCurve findDesignCurve(const AnalysisInputs &inputs, const DesignCurveRange &range, const CancelCheck &cancel)
{
    return findDesignCurveWithin(inputs, range, AnalysisLimits{}, cancel);
}

DesignCurve findDesignCurveWithin(const AnalysisInputs &inputs, const DesignCurveRange &range,
                                  const AnalysisLimits &limits, const CancelCheck &cancel, unsigned threads)
{
    checkCurveRange(range);
    // Read once: a failure here is one of the seven other inputs, or of the
    // first tick at the smallest spacing, and the spacing finder fails on it too.
    checkFieldCanExist(inputs, false);
    const TModelState fresh = freshRunState(inputs, false);

    DesignCurve curve;
    curve.rain = inputs.rain;
    curve.rootZone = storeDouble(fresh.P / kRootZoneDivisor);
    const std::vector<double> spacings = curveSpacings(range);
    curve.points.resize(spacings.size());

    // Each spacing runs from its own copy of the fresh state and writes only
    // its own point, so the threads share nothing but the count of spacings
    // taken.
    std::atomic<std::size_t> taken{0};
    const auto takeSpacings = [&](const CancelCheck &stop) {
        for (std::size_t k = taken.fetch_add(1); k < spacings.size(); k = taken.fetch_add(1)) {
            if (stop())
                throw AnalysisCancelled();
            curve.points[k] = pointAt(fresh, spacings[k], curve.rootZone, inputs, limits, stop);
        }
    };
    HelperThreads helpers(helperCountFor(threads, spacings.size()), takeSpacings);
    // The caller's own question, passed on to the helpers.
    const CancelCheck callerStop = [&] {
        if (helpers.stopping())
            return true;
        if (cancel && cancel()) {
            helpers.stop();
            return true;
        }
        return false;
    };
    try {
        takeSpacings(callerStop);
        // The helpers' last spacings, still asking whether to stop.
        helpers.waitAsking(callerStop);
    } catch (...) {
        helpers.stop();
        helpers.join();
        throw;
    }
    helpers.join();
    if (helpers.stopping())
        throw AnalysisCancelled();
    return curve;
}

std::string spacingAsTyped(double spacing, std::string_view decimalSeparator)
{
    char digits[32];
    const auto result = doubleToChars(digits, digits + sizeof digits, spacing, std::chars_format::general, 17);
    std::string text(digits, result.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

}  // namespace vadorim
