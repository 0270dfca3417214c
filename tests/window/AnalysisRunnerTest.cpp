// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis off the window's thread, with a stand-in engine that can be
// slow, fail, ignore or honour cancellation: the pause after the last change,
// a worker of idle priority, one computation for a burst of edits, answers for
// changed inputs dropped and their computations stopped, failures delivered,
// nothing left running.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <sched.h>
#include <thread>

#include "window/AnalysisRunner.h"

namespace vadorim::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What the stand-in engine does and saw. Shared with its worker thread.
struct FakeEngine {
    // This is how long each call keeps working; 0 makes a call return at once.
    std::chrono::milliseconds work{0};
    // When false, the loop ignores cancellation and always works the full time.
    bool honoursCancel = true;
    std::string failure;           // thrown as an input failure when not empty
    bool throwsPlainException = false;
    // These fields are atomic because the worker thread writes them while the test thread reads
    // them.
    std::atomic<int> calls{0};
    std::atomic<int> cancelled{0};
    std::atomic<bool> working{false};
    // The start time is kept as a raw steady_clock count so it fits in an atomic; the pause test
    // rebuilds a time_point from it.
    std::atomic<Clock::rep> lastStart{0};
    std::atomic<int> schedulingPolicy{-1};  // the worker's, as the kernel has it
    std::atomic<bool> onWindowThread{false};

    AnalysisComputation computation()
    {
        // The lambda captures this, so the engine must outlive every runner that uses it; in the
        // fixture, engine is declared before runner, so runner is destroyed first.
        return [this](const AnalysisInputs &inputs, const CancelCheck &cancel) {
            ++calls;
            lastStart = Clock::now().time_since_epoch().count();
            schedulingPolicy = sched_getscheduler(0);
            onWindowThread = QThread::currentThread() == qApp->thread();
            working = true;
            // The guard clears working on every exit, including the cancellation and failure
            // throws.
            struct Done {
                std::atomic<bool> &flag;
                ~Done() { flag = false; }
            } done{working};
            // The end time is fixed when the call starts, so changing work afterwards only affects
            // later calls.
            const auto end = Clock::now() + work;
            // Cancellation is polled about once a millisecond while the work lasts.
            while (Clock::now() < end) {
                if (honoursCancel && cancel()) {
                    ++cancelled;
                    throw AnalysisCancelled();
                }
                std::this_thread::sleep_for(1ms);
            }
            if (throwsPlainException)
                throw std::runtime_error("out of memory");
            if (!failure.empty())
                throw AnalysisError(AnalysisError::Kind::Input, failure, FormControls::Input::K);
            AnalysisReport report;
            report.equilibrium = Equilibrium{};
            // The answer tells which texts it was computed from.
            report.equilibrium->h0 = std::stod(inputs.texts[0]);
            return report;
        };
    }
};

AnalysisInputs inputsWithL(const char *spacing)
{
    AnalysisInputs inputs;
    // The first text is the spacing, the only one the tests vary; the other seven stay fixed.
    inputs.texts = {spacing, "0,5", "10", "5", "7", "1", "1", "3"};
    return inputs;
}

class AnalysisRunnerTest : public ::testing::Test {
protected:
    // Waits for the next answer the runner delivers.
    bool waitForReport(int reportsBefore, int timeoutMs = 10000)
    {
        // The spy's count must rise above its value before the request, so a report that was
        // already there is not taken as new.
        return QTest::qWaitFor([&] { return reports.count() > reportsBefore; }, timeoutMs);
    }

    FakeEngine engine;
    std::unique_ptr<AnalysisRunner> runner = std::make_unique<AnalysisRunner>(engine.computation());
    // Both spies take runner.get(), so they must be declared after runner.
    QSignalSpy reports{runner.get(), &AnalysisRunner::reportReady};
    QSignalSpy computing{runner.get(), &AnalysisRunner::computingChanged};
};

TEST_F(AnalysisRunnerTest, AnswersAfterAPauseOfTwoHundredMilliseconds)
{
    const auto asked = Clock::now();
    runner->request(inputsWithL("38"));
    // The runner reports computing at once, even though the engine is not called until the pause
    // has passed.
    EXPECT_TRUE(runner->computing());
    EXPECT_EQ(engine.calls, 0);
    ASSERT_TRUE(waitForReport(0));
    const auto started = Clock::time_point(Clock::duration(engine.lastStart.load()));
    // A coarse timer may fire a twentieth early.
    EXPECT_GE(started - asked, 190ms);
    EXPECT_EQ(engine.calls, 1);
    const auto report = reports.at(0).at(0).value<AnalysisReport>();
    EXPECT_EQ(report.inputs, inputsWithL("38"));
    EXPECT_EQ(report.equilibrium->h0, 38);
    EXPECT_FALSE(runner->computing());
    // The computing signal fires exactly twice: true when the request is made and false when the
    // answer is delivered.
    ASSERT_EQ(computing.count(), 2);
    EXPECT_TRUE(computing.at(0).at(0).toBool());
    EXPECT_FALSE(computing.at(1).at(0).toBool());
}

TEST_F(AnalysisRunnerTest, ComputesOffTheWindowsThreadAtIdlePriority)
{
    // A long analysis must leave the animation and the display their time.
    runner->setDelay(0);
    runner->request(inputsWithL("38"));
    ASSERT_TRUE(waitForReport(0));
    EXPECT_FALSE(engine.onWindowThread);
    // sched_getscheduler(0) reads the policy of the calling thread, here the worker that ran the
    // call.
    EXPECT_EQ(engine.schedulingPolicy, SCHED_IDLE);
}

TEST_F(AnalysisRunnerTest, ABurstOfEditsIsComputedOnceForTheLastTexts)
{
    // The edits come 20 ms apart, well inside the 200 ms pause, so each one restarts the wait and
    // only the last inputs are computed.
    for (const char *text : {"3", "33", "33,", "33,4", "33,49"}) {
        runner->request(inputsWithL(text));
        QTest::qWait(20);
    }
    AnalysisInputs rain = inputsWithL("33,49");
    rain.rain = true;
    runner->request(rain);
    ASSERT_TRUE(waitForReport(0));
    EXPECT_EQ(engine.calls, 1);
    EXPECT_EQ(reports.at(0).at(0).value<AnalysisReport>().inputs, rain);
    // Asking again for what is on show computes nothing.
    runner->request(rain);
    // 300 ms is longer than the 200 ms pause, so any computation for this request would have
    // started by now.
    QTest::qWait(300);
    EXPECT_EQ(engine.calls, 1);
    EXPECT_EQ(reports.count(), 1);
}

TEST_F(AnalysisRunnerTest, AnAnswerForChangedTextsIsNeverShown)
{
    engine.work = 300ms;
    // Because cancellation is ignored, the call for 38 runs its full 300 ms and returns an answer,
    // which the runner must drop.
    engine.honoursCancel = false;
    runner->setDelay(10);
    runner->request(inputsWithL("38"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.working.load(); }, 5000));
    runner->request(inputsWithL("20"));
    ASSERT_TRUE(waitForReport(0));
    // Whatever came back for 38 was dropped; 20 was computed after it.
    QTest::qWait(50);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).value<AnalysisReport>().inputs, inputsWithL("20"));
    EXPECT_EQ(engine.calls, 2);
}

TEST_F(AnalysisRunnerTest, ChangedTextsStopTheComputationUnderWay)
{
    // 20 s of work outlasts the 10 s wait, so the answer can only arrive if the first call is
    // cancelled.
    engine.work = 20s;
    runner->setDelay(10);
    runner->request(inputsWithL("38"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.working.load(); }, 5000));
    engine.work = 0ms;
    runner->request(inputsWithL("20"));
    ASSERT_TRUE(waitForReport(0));
    EXPECT_EQ(engine.cancelled, 1);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).value<AnalysisReport>().inputs, inputsWithL("20"));
}

TEST_F(AnalysisRunnerTest, FailuresComeBackAsTheAnswer)
{
    struct Case {
        const char *name;
        std::string failure;
        bool plain;
        const char *message;
        bool namesK;
    };
    const Case cases[] = {
        {"failing input", "'x' is not a valid floating point value", false,
         "'x' is not a valid floating point value", true},
        {"unexpected exception", "", true, "out of memory", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own engine, declared before its runner so the runner is destroyed
        // first.
        FakeEngine failing;
        failing.failure = c.failure;
        failing.throwsPlainException = c.plain;
        AnalysisRunner local(failing.computation());
        local.setDelay(1);
        QSignalSpy answers(&local, &AnalysisRunner::reportReady);
        local.request(inputsWithL("38"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count() == 1; }, 5000));
        const auto report = answers.at(0).at(0).value<AnalysisReport>();
        EXPECT_FALSE(report.equilibrium);
        ASSERT_TRUE(report.equilibriumFailure);
        EXPECT_STREQ(report.equilibriumFailure->what(), c.message);
        // Only the AnalysisError names an input (K); the plain std::runtime_error names none.
        EXPECT_EQ(report.equilibriumFailure->input().has_value(), c.namesK);
        EXPECT_FALSE(local.computing());
    }
}

TEST_F(AnalysisRunnerTest, ChangedBackToTheTextsOnShowIsUpToDateAtOnce)
{
    runner->setDelay(10);
    runner->request(inputsWithL("38"));
    ASSERT_TRUE(waitForReport(0));
    runner->request(inputsWithL("380"));
    EXPECT_TRUE(runner->computing());
    runner->request(inputsWithL("38"));
    // Going back to the texts on show clears computing at once, without waiting for the delay or
    // calling the engine.
    EXPECT_FALSE(runner->computing());
    QTest::qWait(100);
    EXPECT_EQ(engine.calls, 1);
    EXPECT_EQ(reports.count(), 1);
}

TEST_F(AnalysisRunnerTest, ClosingWhileComputingStopsTheWorker)
{
    engine.work = 20s;
    runner->setDelay(1);
    runner->request(inputsWithL("38"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.working.load(); }, 5000));
    // Destroying the runner mid-call must cancel the work and wait for the worker, since working
    // is already false and the cancellation counted right after reset returns.
    runner.reset();
    EXPECT_FALSE(engine.working);
    EXPECT_EQ(engine.cancelled, 1);
}

}  // namespace
}  // namespace vadorim::testing
