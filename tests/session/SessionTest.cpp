// SPDX-License-Identifier: GPL-3.0-or-later
// The run as a user drives it, with no widget: sequences of events (buttons,
// timer events, texts typed, pauses, Enter) against what the session shows its
// front end, in order: the time and count texts, the irrigation controls, the
// timer, the reports.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "session/RunSession.h"

namespace vadorim::testing {
namespace {

using namespace std::chrono_literals;
using Input = FormControls::Input;

// A front end that writes down what it is told to show.
class LogView : public SessionView {
public:
    // Entries appear in the order the session called the view, and each case compares the whole
    // list, so an extra, missing or reordered call fails it.
    std::vector<std::string> log;
    // Run while a report is on screen, as a modal box's own event loop would.
    std::function<void()> duringReport;
    // The report stays on screen after showReport returns, as a page's dialog does.
    bool staysOpen = false;

    // When true, the session keeps holding ticks after showReport returns, until reportClosed is
    // called; the cases that set staysOpen expect no tick text between the report and the "--
    // closed" marker.
    bool reportsStayOpen() const override { return staysOpen; }

    void showTime(std::string_view text) override { log.push_back("time " + std::string(text)); }
    void showCount(std::string_view text) override { log.push_back("count " + std::string(text)); }
    void showIrrigationControls(bool visible) override { log.push_back(visible ? "irrigation shown" : "irrigation hidden"); }
    void showIrrigationChecked() override { log.push_back("irrigation checked"); }
    void setTimerRunning(bool running) override { log.push_back(running ? "timer on" : "timer off"); }
    // With no input the message is dropped and only "no frame" is written, so the expected logs
    // show "no frame" wherever the session clears the frame around a box.
    void showFailingInput(std::optional<Input> input, const std::string &message) override
    {
        log.push_back(input ? "frame " + std::string(inputName(*input)) + ": " + message : "no frame");
    }
    void showReference() override { log.push_back("reference"); }
    // duringReport runs inside this call, so events it sends reach the session while the report is
    // still up, as they would from a modal box's loop.
    void showReport(const std::string &message) override
    {
        log.push_back("report " + message);
        if (duringReport)
            duringReport();
    }
};

// A window just created, the default texts typed, "Ligar" pressed.
struct Rig {
    Rig()
    {
        // Eight texts, one per Input value in enum order, so this array must stay as long as
        // kInputCount; they use the comma as separator, matching the session's ",".
        const char *defaults[] = {"38", "0,5", "50", "5", "7", "2", "1,2", "3"};
        for (int k = 0; k < FormControls::kInputCount; ++k)
            session.setInputText(static_cast<Input>(k), defaults[k]);
        session.formCreate();
        session.ligar();
        // Cleared so that each case's expected log holds only what its own events caused, and
        // nothing from creation or "Ligar".
        view.log.clear();
    }
    LogView view;
    // Declared after view, so the view is built first and outlives the session that refers to it,
    // since members are destroyed in reverse order.
    RunSession session{view, ","};
};

struct Case {
    const char *name;
    std::function<void(Rig &)> events;
    // The whole log expected after the events, compared as one vector.
    std::vector<std::string> shown;
};

TEST(SessionTest, EventSequencesShowAndReportWhatTheUserSees)
{
    const Case cases[] = {
        {"one event at 1x: the first tick's time and its recharge",
         [](Rig &r) { r.session.timerEvent(); },
         {"irrigation shown", "time 0", "count 1"}},
        {"one event at 10x: only the last tick's texts, once the batch is over",
         [](Rig &r) {
             // Ten ticks of 0.01 day from day 0 end at day 0.09, and only that last time is
             // written, once.
             r.session.batch().setTicksPerEvent(10);
             r.session.timerEvent();
         },
         {"irrigation shown", "time 0,09", "count 1"}},
        {"a recurring failure is reported once; after a good tick it is news again",
         [](Rig &r) {
             r.session.timerEvent();
             r.view.log.clear();
             r.session.setInputText(Input::L, "abc");
             // Five failing events give one frame and one report: the streak is reported once.
             for (int k = 0; k < 5; ++k)
                 r.session.timerEvent();
             r.session.setInputText(Input::L, "38");
             // The good tick writes "no frame" on the retype, then "time 0,01": the failed ticks
             // took no time, and the count and irrigation texts are not written again.
             r.session.timerEvent();
             r.session.setInputText(Input::L, "abc");
             // After a good tick the same failure is news again, so it is framed and reported a
             // second time.
             r.session.timerEvent();
         },
         {"frame L: 'abc' is not a valid floating point value", "report 'abc' is not a valid floating point value",
          "no frame", "time 0,01", "frame L: 'abc' is not a valid floating point value",
          "report 'abc' is not a valid floating point value"}},
        {"the box whose value failed the run is framed until retyped",
         [](Rig &r) {
             r.session.setInputText(Input::mi, "0");
             r.session.timerEvent();
             // Same failure on the next event: nothing is written.
             r.session.timerEvent();
             r.session.setInputText(Input::mi, "5");
             r.session.setInputText(Input::mi, "0");
             // The frame comes back, but with no report: there has been no good tick since the
             // last report.
             r.session.timerEvent();
             // Typing in another box leaves the mi frame as it is; only retyping mi clears it.
             r.session.setInputText(Input::K, "0,7");  // another box: the frame stays
             r.session.setInputText(Input::mi, "5");
             // A different message fails the run, so L is framed and reported.
             r.session.setInputText(Input::L, "-1");
             r.session.timerEvent();
             r.session.setInputText(Input::L, "38");
             // The first tick to go through is still at time 0 and count 1.
             r.session.timerEvent();
         },
         {"frame mi: Floating point division by zero", "report Floating point division by zero", "no frame",
          "frame mi: Floating point division by zero", "no frame", "frame L: Axis Maximum Value must be >= Minimum",
          "report Axis Maximum Value must be >= Minimum", "no frame", "irrigation shown", "time 0", "count 1"}},
        {"a failure in a batch shows where the run stands, then the report",
         [](Rig &r) {
             r.session.batch().setTicksPerEvent(5);
             r.session.timerEvent();
             r.view.log.clear();
             r.session.setInputText(Input::mi, "0");
             // A tick that fails in a batch gives only the frame and the report; the time from the
             // earlier batch is not written again.
             r.session.timerEvent();
         },
         {"frame mi: Floating point division by zero", "report Floating point division by zero"}},
        {"rain hides the interval and the count",
         [](Rig &r) {
             r.session.chooseRain(true);
             // The controls are shown, then hidden, before the tick's texts, and the count is
             // still written.
             r.session.timerEvent();
         },
         {"irrigation shown", "irrigation hidden", "time 0", "count 1"}},
        {"while typing, a failure waits for the pause of 1.5 s after the last key",
         [](Rig &r) {
             r.session.typed(0ms);
             r.session.setInputText(Input::L, "abc");
             r.session.timerEvent();
             r.session.timePassed(1000ms);
             r.view.log.push_back("-- 1.0 s");
             // Another box: the keys go on, the report keeps waiting.
             r.session.typed(1200ms);
             r.session.timerEvent();
             // At 2600 ms the pause has not ended, so nothing is written; the report comes at 2700
             // ms.
             r.session.timePassed(2600ms);
             r.view.log.push_back("-- 2.6 s");
             r.session.timePassed(2700ms);
         },
         {"frame L: 'abc' is not a valid floating point value", "-- 1.0 s", "-- 2.6 s",
          "report 'abc' is not a valid floating point value"}},
        {"Enter or the focus leaving the inputs lets a waiting report out at once",
         [](Rig &r) {
             r.session.typed(0ms);
             r.session.setInputText(Input::L, "abc");
             r.session.timerEvent();
             r.view.log.push_back("-- Enter");
             // The report waiting since the failure comes right after the Enter marker, without
             // waiting for the 1.5 s pause.
             r.session.endTyping();
             r.session.timerEvent();
         },
         {"frame L: 'abc' is not a valid floating point value", "-- Enter",
          "report 'abc' is not a valid floating point value"}},
        {"a report let out after more typing is the failure of the texts as they stand",
         [](Rig &r) {
             r.session.typed(0ms);
             r.session.setInputText(Input::L, "ab");
             r.session.timerEvent();
             r.session.typed(5ms);
             r.session.setInputText(Input::L, "abc");
             // Ending the typing here writes nothing; the report waits for a tick to find the
             // failure of the texts as they now stand, so it says 'abc' and never 'ab'.
             r.session.endTyping();
             r.view.log.push_back("-- next event");
             r.session.timerEvent();
             r.session.timerEvent();
         },
         {"frame L: 'ab' is not a valid floating point value", "no frame", "-- next event",
          "frame L: 'abc' is not a valid floating point value", "report 'abc' is not a valid floating point value"}},
        {"a failure mended while typing is never reported",
         [](Rig &r) {
             r.session.typed(0ms);
             r.session.setInputText(Input::L, "abc");
             r.session.timerEvent();
             r.session.setInputText(Input::L, "38");
             r.session.timerEvent();
             // The good tick ended the streak, so when the pause runs out there is nothing left to
             // report.
             r.session.timePassed(5000ms);
         },
         {"frame L: 'abc' is not a valid floating point value", "no frame", "irrigation shown", "time 0", "count 1"}},
        {"the pause ending with nothing waiting shows nothing",
         [](Rig &r) {
             r.session.typed(0ms);
             // The pause ends and Enter comes with no failure waiting: the log stays empty.
             r.session.timePassed(1500ms);
             r.session.endTyping();
         },
         {}},
        {"no tick runs while a report is on screen",
         [](Rig &r) {
             r.session.setInputText(Input::L, "abc");
             // Inside the report the retype writes "no frame", and the three events write nothing,
             // so no tick runs.
             r.view.duringReport = [&r] {
                 r.session.setInputText(Input::L, "38");
                 for (int k = 0; k < 3; ++k)
                     r.session.timerEvent();
             };
             r.session.timerEvent();
             r.view.duringReport = nullptr;
             // With the report gone, the next event runs the first tick at time 0.
             r.session.timerEvent();
         },
         {"frame L: 'abc' is not a valid floating point value", "report 'abc' is not a valid floating point value",
          "no frame", "irrigation shown", "time 0", "count 1"}},
        {"a report that stays on screen after the call holds the ticks until the front end closes it",
         [](Rig &r) {
             r.view.staysOpen = true;
             r.session.setInputText(Input::L, "abc");
             r.session.timerEvent();
             r.session.setInputText(Input::L, "38");
             // The report stays up after the call, so these events run no tick until reportClosed.
             for (int k = 0; k < 3; ++k)
                 r.session.timerEvent();
             r.view.log.push_back("-- closed");
             r.session.reportClosed();
             r.session.timerEvent();
         },
         {"frame L: 'abc' is not a valid floating point value", "report 'abc' is not a valid floating point value",
          "no frame", "-- closed", "irrigation shown", "time 0", "count 1"}},
        {"once closed, the failure that goes on is not reported again; the next one is",
         [](Rig &r) {
             r.view.staysOpen = true;
             r.session.setInputText(Input::L, "abc");
             r.session.timerEvent();
             r.session.reportClosed();
             r.session.timerEvent();
             // The same failure goes on after the close and is not reported again.
             r.session.timerEvent();
             r.session.setInputText(Input::L, "-1");
             // A new message is a new failure: it is framed and reported.
             r.session.timerEvent();
             r.session.timerEvent();
         },
         {"frame L: 'abc' is not a valid floating point value", "report 'abc' is not a valid floating point value",
          "no frame", "frame L: Axis Maximum Value must be >= Minimum", "report Axis Maximum Value must be >= Minimum"}},
        {"a report let out at the end of the typing stays on screen too",
         [](Rig &r) {
             r.view.staysOpen = true;
             r.session.typed(0ms);
             r.session.setInputText(Input::L, "abc");
             r.session.timerEvent();
             // The report that the end of the typing lets out stays on screen, and it holds the
             // ticks like any other.
             r.session.endTyping();
             r.session.setInputText(Input::L, "38");
             r.session.timerEvent();
             r.view.log.push_back("-- closed");
             r.session.reportClosed();
             r.session.timerEvent();
         },
         {"frame L: 'abc' is not a valid floating point value", "report 'abc' is not a valid floating point value",
          "no frame", "-- closed", "irrigation shown", "time 0", "count 1"}},
        {"Desligar stops the timer; Nova simulacao starts again from day 0",
         [](Rig &r) {
             r.session.batch().setTicksPerEvent(20);
             r.session.timerEvent();
             // Desligar writes "timer off". The test then sends the event straight to the session,
             // so a tick still runs, and Nova simulação makes it start again at time 0 and count
             // 1.
             r.session.desligar();
             r.session.novaSimulacao();
             r.session.batch().setTicksPerEvent(1);
             r.session.timerEvent();
         },
         {"irrigation shown", "time 0,19", "count 1", "timer off", "irrigation shown", "time 0", "count 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new Rig for each case, so no case sees another's state.
        Rig rig;
        c.events(rig);
        EXPECT_EQ(rig.view.log, c.shown);
    }
}

TEST(SessionTest, TheHeadOverTimeFollowsTheTicksThatWentThrough)
{
    Rig rig;
    rig.session.batch().setTicksPerEvent(100);
    for (int k = 0; k < 4; ++k)
        rig.session.timerEvent();
    // Four events of 100 ticks give 400 points.
    EXPECT_EQ(rig.session.hydrograph().heads().pointCount(), 400u);
    // The check-day snapshot of day 3 is marked once.
    EXPECT_EQ(rig.session.hydrograph().checkDays().pointCount(), 1u);
    rig.session.setInputText(Input::K, "x");
    rig.session.timerEvent();
    // The failing event adds no point.
    EXPECT_EQ(rig.session.hydrograph().heads().pointCount(), 400u);
    rig.session.setInputText(Input::K, "0,5");
    rig.session.novaSimulacao();
    rig.session.timerEvent();
    // Nova simulação empties the curve, and one event of 100 ticks gives 100 points.
    EXPECT_EQ(rig.session.hydrograph().heads().pointCount(), 100u);
}

// A processor clock that moves on by a fixed step each time it is read.
struct SteppingClock {
    std::chrono::microseconds now{0};
    std::chrono::microseconds step;
    // Each read moves the clock on by step before returning, so a batch that reads it once per
    // tick sees step times the number of ticks.
    std::chrono::microseconds operator()() { return now += step; }
};

TEST(SessionTest, ABatchStopsAtItsBudgetAndTheSpeedReachedIsMeasured)
{
    struct Budget {
        std::chrono::microseconds perTick;  // processor time each tick takes
        int eventPeriodMs;                  // how often the events come
        int ticksPerEvent;                  // at 100x with 8 ms of budget
        // 100 ticks every 20 ms is 50 per 10 ms, and 100 every 11 ms is about 91, within a tenth
        // of the 100 asked for.
        int reached;                        // ticks per 10 ms after two seconds of events
        bool short_;
    };
    const Budget budgets[] = {
        {10us, 10, 100, 100, false},   // keeps up
        {100us, 10, 80, 80, true},     // each batch cut at 8 ms
        {1000us, 10, 8, 8, true},
        {20000us, 10, 1, 1, true},     // one tick, however long: the run never stops
        {10us, 20, 100, 50, true},     // full batches, but the events come late
        {10us, 11, 100, 91, false},    // within a tenth of the speed asked for
    };
    for (const Budget &b : budgets) {
        SCOPED_TRACE(::testing::Message() << b.perTick.count() << " us a tick, an event every " << b.eventPeriodMs
                                          << " ms");
        Rig rig;
        rig.session.batch().setTicksPerEvent(100);
        SteppingClock clock{0us, b.perTick};
        std::int64_t ticks = 0;
        // Two seconds of events: 200 at a 10 ms period, 100 at 20 ms, 181 at 11 ms.
        for (int event = 0; event < 2000 / b.eventPeriodMs; ++event) {
            const TickBatch::Outcome outcome =
                rig.session.timerEvent(std::ref(clock), 8000us, std::chrono::milliseconds(event * b.eventPeriodMs));
            ASSERT_EQ(outcome.ticksRun, b.ticksPerEvent);
            // A batch is out of time exactly when it was cut short of its 100 ticks.
            EXPECT_EQ(outcome.outOfTime, b.ticksPerEvent < 100);
            ticks += outcome.ticksRun;
        }
        // The model ran exactly the ticks that the batches said they ran.
        EXPECT_EQ(rig.session.simulation().runTicks(), ticks);
        EXPECT_EQ(rig.session.reachedSpeed(), b.reached);
        EXPECT_EQ(rig.session.fallsShort(), b.short_);
    }
}

TEST(SessionTest, APauseOrAFailureIsNotCountedAsSlowness)
{
    Rig rig;
    rig.session.batch().setTicksPerEvent(50);
    int ms = 0;
    const auto second = [&] {
        for (int k = 0; k < 101; ++k, ms += 10)
            rig.session.timerEvent({}, std::chrono::microseconds::max(), std::chrono::milliseconds(ms));
    };
    second();
    EXPECT_EQ(rig.session.reachedSpeed(), 50);
    // "Desligar" for five seconds, then on again.
    ms += 5000;
    second();
    EXPECT_EQ(rig.session.reachedSpeed(), 50);
    EXPECT_FALSE(rig.session.fallsShort());
    // Failing ticks end their batches: no measure of speed.
    rig.session.setInputText(Input::K, "x");
    // The failing events must leave the last measured speed as it was.
    second();
    EXPECT_EQ(rig.session.reachedSpeed(), 50);
}

TEST(SessionTest, SpreadOverMoreEventsTheRunIsTheSame)
{
    // The same ticks in the same order, whether a batch runs them whole or its
    // budget spreads them over more events.
    Rig whole;
    Rig spread;
    whole.session.batch().setTicksPerEvent(100);
    spread.session.batch().setTicksPerEvent(100);
    // At 700 us a tick with an 8 ms budget the test expects 12 ticks an event, so 100 events run
    // 1200 ticks, the same as 12 whole batches of 100.
    SteppingClock clock{0us, 700us};
    for (int k = 0; k < 100; ++k)
        spread.session.timerEvent(std::ref(clock), 8000us);
    // Twelve ticks an event instead of a hundred.
    ASSERT_EQ(spread.session.simulation().runTicks(), 1200);
    for (int k = 0; k < 12; ++k)
        whole.session.timerEvent();
    // Exact equality: the same ticks in the same order give the same doubles.
    EXPECT_EQ(spread.session.simulation().state().t, whole.session.simulation().state().t);
    EXPECT_EQ(spread.session.simulation().state().ht, whole.session.simulation().state().ht);
    EXPECT_EQ(spread.session.simulation().state().h0, whole.session.simulation().state().h0);
}

// The reference is the run as its last tick left it, whatever was typed since.
TEST(SessionTest, AKeptRunIsTheRunAsItsLastTickLeftIt)
{
    Rig rig;
    rig.session.batch().setTicksPerEvent(100);
    for (int k = 0; k < 8; ++k)
        rig.session.timerEvent();
    const Hydrograph::Level settled{0.4, "equilíbrio no dia 3"};
    rig.session.hydrograph().setEquilibrium(settled);
    // Nine events give 900 points, and the equilibrium set before the last of them is the one
    // kept.
    rig.session.timerEvent();
    const ReferenceCurves curves = ReferenceCurves::copyOf(rig.session.chart());
    ASSERT_FALSE(curves.recharge.x.empty());
    ASSERT_FALSE(curves.checkDay.x.empty());
    // Typed after the last tick: a new L, and the analysis greying its answer.
    rig.session.setInputText(Input::L, "33,49");
    rig.session.hydrograph().setEquilibrium(std::nullopt);
    rig.view.log.clear();

    ASSERT_TRUE(rig.session.keepReference());
    EXPECT_TRUE(rig.session.comparing());
    // Keeping writes only "reference" to the view.
    EXPECT_EQ(rig.view.log, std::vector<std::string>{"reference"});
    const RunReference &kept = *rig.session.reference();
    EXPECT_EQ(kept.texts[std::size_t(Input::L)], "38");
    EXPECT_EQ(kept.texts[std::size_t(Input::K)], "0,5");
    EXPECT_FALSE(kept.rain);
    EXPECT_EQ(kept.decimalSeparator, ",");
    EXPECT_EQ(kept.heads->heads.pointCount(), 900u);
    EXPECT_EQ(kept.heads->equilibrium, settled);
    EXPECT_EQ(kept.curves, curves);
    // The kept heads compare equal to the ones the hydrograph shows as its reference.
    EXPECT_EQ(rig.session.hydrograph().reference(), kept.heads);

    // The run goes on; the reference stays as it was kept.
    rig.session.timerEvent();
    // The run goes on, but the kept heads stay at 900 points.
    EXPECT_EQ(rig.session.reference()->heads->heads.pointCount(), 900u);
    EXPECT_EQ(rig.session.reference()->curves, curves);
}

TEST(SessionTest, NovaSimulacaoKeepsTheEndingRunOnlyWhileComparing)
{
    struct Case {
        const char *name;
        // Each case starts after three events of 100 ticks, 300 ticks in all.
        std::function<void(Rig &)> before;  // after 300 ticks at L = 38
        bool comparing;
        const char *keptL;      // the reference's L after "Nova simulação", nullptr: none
        std::uint64_t keptPoints;
    };
    const Case cases[] = {
        {"not comparing: nothing kept", [](Rig &) {}, false, nullptr, 0},
        {"comparing: the run that ends is kept",
         [](Rig &r) {
             r.session.keepReference();
             r.session.setInputText(Input::L, "30");
             // At L 30 one more event ends the run at 400 points, and that run is what Nova
             // simulação keeps.
             r.session.timerEvent();
         },
         true, "30", 400},
        {"comparing, and the new run has no tick yet: the earlier reference stays",
         [](Rig &r) {
             r.session.keepReference();
             r.session.novaSimulacao();
             // The new run has had no tick, so the reference from 300 ticks at L 38 stays.
             r.session.setInputText(Input::L, "20");
         },
         true, "38", 300},
        {"cleared: nothing kept, comparing off",
         [](Rig &r) {
             r.session.keepReference();
             r.session.clearReference();
         },
         false, nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.session.batch().setTicksPerEvent(100);
        for (int k = 0; k < 3; ++k)
            rig.session.timerEvent();
        c.before(rig);
        rig.session.novaSimulacao();
        EXPECT_EQ(rig.session.comparing(), c.comparing);
        if (!c.keptL) {
            EXPECT_FALSE(rig.session.reference());
            EXPECT_FALSE(rig.session.hydrograph().reference());
            continue;
        }
        ASSERT_TRUE(rig.session.reference());
        EXPECT_EQ(rig.session.reference()->texts[std::size_t(Input::L)], c.keptL);
        EXPECT_EQ(rig.session.reference()->heads->heads.pointCount(), c.keptPoints);
        EXPECT_EQ(rig.session.hydrograph().reference(), rig.session.reference()->heads);
    }
}

TEST(SessionTest, ARunWithoutATickHasNothingToKeep)
{
    Rig rig;
    // No tick has run, so keepReference returns false, comparing stays off and the view is told
    // nothing.
    EXPECT_FALSE(rig.session.keepReference());
    EXPECT_FALSE(rig.session.comparing());
    EXPECT_FALSE(rig.session.reference());
    EXPECT_TRUE(rig.view.log.empty());
}

// The charts' views hear of a handler's changes once, at its end, after the
// texts it showed; before a report, so the chart behind it is up to date.
TEST(SessionTest, TheChartsAreAnnouncedOncePerHandlerAtItsEnd)
{
    const Case cases[] = {
        {"a batch of ten ticks", [](Rig &r) {
             r.session.batch().setTicksPerEvent(10);
             r.session.timerEvent();
         },
         {"time 0,1", "chart changed", "head changed"}},
        {"\"Nova simulação\" while stopped empties the curves at once", [](Rig &r) {
             r.session.desligar();
             r.session.novaSimulacao();
         },
         {"timer off", "chart changed", "head changed"}},
        {"a failing tick: the root-zone line emptied before the report", [](Rig &r) {
             r.session.setInputText(Input::L, "abc");
             r.session.timerEvent();
         },
         {"frame L: 'abc' is not a valid floating point value", "chart changed",
          "report 'abc' is not a valid floating point value"}},
        {"a run kept and cleared", [](Rig &r) {
             r.session.keepReference();
             r.session.clearReference();
         },
         {"reference", "head changed", "reference", "head changed"}},
        {"a timer event while a report is up changes nothing", [](Rig &r) {
             r.view.staysOpen = true;
             r.session.setInputText(Input::L, "abc");
             r.session.timerEvent();
             r.view.log.clear();
             r.session.timerEvent();
         },
         {}},
    };
    for (const Case &c : cases) {
        Rig rig;
        // One tick first, so the later cases start from a run that has already drawn.
        rig.session.timerEvent();
        RunSession &session = rig.session;
        std::vector<std::string> &log = rig.view.log;
        // The view draws as soon as it hears, so every notice it could get shows.
        session.chart().setChangeListener([&] {
            log.push_back("chart changed");
            session.chart().clearChanged();
        });
        session.hydrograph().setChangeListener([&] {
            log.push_back("head changed");
            session.hydrograph().clearChanged();
        });
        // Cleared so the notices of the first tick are not counted in the case.
        session.chart().clearChanged();
        session.hydrograph().clearChanged();
        log.clear();
        c.events(rig);
        EXPECT_EQ(log, c.shown) << c.name;
    }
}

}  // namespace
}  // namespace vadorim::testing
