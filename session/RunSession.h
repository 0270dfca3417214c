// SPDX-License-Identifier: GPL-3.0-or-later
// The run as a user drives it, for any front end: the eight input texts and
// the mode, the three buttons, the timer's events with their batch of ticks
// ("Velocidade"), the time and count texts (held while a batch runs, so one
// event lays out one text), the failure reports with their typing hold, and
// the head over time recorded tick by tick. The front end forwards what the
// user does and shows what the session tells its view; it keeps no state of
// the run of its own. Plain C++: no widget, no timer, no thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/FormControls.h"
#include "chart/Hydrograph.h"
#include "session/ReportPolicy.h"
#include "session/RunRecorder.h"
#include "session/RunReference.h"
#include "scenario/Scenario.h"
#include "model/Simulation.h"
#include "chart/TChart.h"
#include "session/TickBatch.h"

namespace vadorim {

// What the session shows through its front end.
class SessionView {
public:
    virtual ~SessionView() = default;
    virtual void showTime(std::string_view text) = 0;   // Edit2, elapsed days
    virtual void showCount(std::string_view text) = 0;  // Edit1, irrigation count
    // Edit3, Edit1, Label6 and Label1: shown in irrigation, hidden by the rain.
    virtual void showIrrigationControls(bool visible) = 0;
    // The mode went back to irrigation (window created).
    virtual void showIrrigationChecked() = 0;
    virtual void setTimerRunning(bool running) = 0;
    // Shows a failure's message and returns once the user has dismissed it
    // (a modal box); or, for a front end whose reports stay open (see
    // reportsStayOpen), puts it on screen and returns at once.
    virtual void showReport(const std::string &message) = 0;
    // True for a front end whose report is still on screen when showReport
    // returns (a dialog in a web page): no tick runs until it calls
    // RunSession::reportClosed(), as none runs while a modal box is up.
    virtual bool reportsStayOpen() const { return false; }
    // After every tick that ran: whether it went through and, if not, its message.
    virtual void tickDone(bool /*succeeded*/, const std::string & /*failure*/) {}
    // The input box to frame because its value made the run fail, with the
    // failure's message; none once a tick goes through or that box's text
    // changes. Told only when it changes.
    virtual void showFailingInput(std::optional<FormControls::Input> /*input*/, const std::string & /*message*/) {}
    // The run kept for comparison was kept, replaced or cleared.
    virtual void showReference() {}
};

class RunSession : private FormControls {
public:
    using Input = FormControls::Input;
    using Time = ReportPolicy::Time;
    // Reads the processor time the front end's thread has used, for the
    // batch's budget: time the thread spent waiting for the processor does not
    // count, so a busy machine does not cut batches short.
    using CpuClock = std::function<std::chrono::microseconds()>;

    RunSession(SessionView &view, std::string decimalSeparator);
    RunSession(const RunSession &) = delete;
    RunSession &operator=(const RunSession &) = delete;

    // The inputs as texts, in the user's own notation.
    void setInputText(Input input, std::string text);
    const std::string &inputText(Input input) const override { return inputTexts_[std::size_t(input)]; }
    const std::array<std::string, kInputCount> &inputTexts() const { return inputTexts_; }
    // The message the input's text fails with when read as the tick reads it
    // (with the decimal separator in use); none when it reads.
    std::optional<std::string> readFailure(Input input) const;
    // The mode: "Irrigação" or "Chuva". Neither is chosen until the window is created.
    void chooseRain(bool rain) { setModeChecked(!rain, rain); }
    // The two mode buttons as they stand (a front end passing its own pair
    // mid-switch may have both or neither checked for a moment).
    void setModeChecked(bool irrigation, bool rain);
    bool irrigationChecked() const override { return irrigation_; }
    bool rainChecked() const override { return rain_; }

    // What a scenario file keeps: the inputs as typed, the mode and the
    // model's conventions, as they stand.
    Scenario scenario() const { return {inputTexts_, rain_, simulation_.conventions()}; }

    // The window's creation and its three buttons. Each returns the message it
    // failed with, after reporting it.
    std::optional<std::string> formCreate();
    std::optional<std::string> ligar();
    std::optional<std::string> desligar();
    std::optional<std::string> novaSimulacao();

    // Comparing runs. keepReference keeps the run as it stands (the inputs its
    // last tick read, its head over time, its last LF(TR) and LF (N)) as the
    // reference and switches comparing on; while on, "Nova simulação" keeps
    // the run it ends too. A run without a tick has nothing to keep: false, and
    // nothing changes. clearReference drops it and switches comparing off.
    bool keepReference();
    void clearReference();
    bool comparing() const { return comparing_; }
    const std::optional<RunReference> &reference() const { return reference_; }

    // One timer event: the batch of ticks "Velocidade" asks for, then the held
    // texts shown. No tick runs while a report is on screen. With a clock, the
    // batch also stops once it has used `budget` of processor time; the next
    // event carries on where it stopped. `now`, a steady clock's reading when
    // the event came, measures the speed reached.
    TickBatch::Outcome timerEvent(const CpuClock &clock = {},
                                  std::chrono::microseconds budget = std::chrono::microseconds::max(),
                                  std::optional<Time> now = std::nullopt);
    TickBatch &batch() { return batch_; }
    const TickBatch &batch() const { return batch_; }
    // The ticks per 10 ms period the events of the last second ran, whether
    // their batches ran out of time or the events came late: the speed asked
    // for until a second of events with their times has been measured.
    int reachedSpeed() const { return reachedSpeed_; }
    // True when the speed reached falls clearly short of the speed asked for
    // (by more than a tenth), so a front end shows both.
    bool fallsShort() const { return reachedSpeed_ * 10 < batch_.ticksPerEvent() * 9; }
    // Forgets the speed reached, when the speed asked for changes.
    void resetReachedSpeed();

    // The failure reports and their typing hold, as they stand; they change
    // only through the session's events.
    const ReportPolicy &reports() const { return reports_; }
    // A keystroke in an input box; the pause, Enter or the focus leaving the
    // inputs release a report held meanwhile.
    void typed(Time now) { reports_.typed(now); }
    void timePassed(Time now) { reportReleased(reports_.timePassed(now)); }
    void endTyping() { reportReleased(reports_.endTyping()); }
    // The user closed the report on screen, for a view whose reports stay
    // open: the next timer event runs its ticks again.
    void reportClosed() { reports_.closed(); }

    // A tick whose arithmetic fails (an overflow, a division by zero) names
    // no box of itself unless it divides by one; with this on, it is laid on
    // the first input the field cannot have, K = -1 say (the analysis's rule,
    // analysis/CycleRun.h), for a front end that frames it (the page). The
    // window frames only the box the tick names.
    void setBlameImpossibleField(bool on) { blameImpossibleField_ = on; }

    Simulation &simulation() { return simulation_; }
    const Simulation &simulation() const { return simulation_; }
    const TChart &chart() const { return chart_; }
    TChart &chart() { return chart_; }
    const Hydrograph &hydrograph() const { return hydrograph_; }
    Hydrograph &hydrograph() { return hydrograph_; }
    const std::string &decimalSeparator() const { return simulation_.decimalSeparator(); }
    void setDecimalSeparator(std::string separator);

private:
    // The controls as the model sees them.
    void checkIrrigation() override;
    void setTimeText(std::string_view text) override;
    void setCountText(std::string_view text) override;
    void setIrrigationControlsVisible(bool visible) override;
    void setTimerEnabled(bool enabled) override;

    std::optional<std::string> run(void (Simulation::*handler)());
    bool tickOnce();
    // Opens the report of a failure's message, if there is one, with the charts
    // behind it up to date; no tick runs until the user has closed it.
    void report(std::optional<std::string> message);
    // A report let out at the end of the typing: shown only if the texts and
    // the mode are still those its tick failed with.
    void reportReleased(std::optional<std::string> message);
    void inputsChanged() { ++inputsRevision_; }
    void setFailingInput(std::optional<Input> input, const std::string &message);
    // The first input the field cannot have, if any (setBlameImpossibleField).
    std::optional<Input> impossibleInput() const;
    void showHeldOutputs();
    // After a tick went through: what it read and what was on show, for a reference.
    void noteTickInputs();
    std::optional<RunReference> referenceOfRun() const;
    void setReference(std::optional<RunReference> reference);
    void noteBatch(const TickBatch::Outcome &outcome, std::optional<Time> now);
    void restartSpeedWindow(std::optional<Time> start);

    // A text given while a batch runs: only the last one is shown, once the
    // batch is over or a report comes.
    struct HeldOutput {
        bool held = false;
        std::string text;
    };
    static void hold(HeldOutput &output, std::string_view text);

    SessionView &view_;
    std::array<std::string, kInputCount> inputTexts_;
    bool irrigation_ = false;
    bool rain_ = false;
    // Counts changes of the texts, the mode and the separator, so a report
    // held while the user typed can tell whether its message is still true.
    std::uint64_t inputsRevision_ = 0;
    std::uint64_t waitingRevision_ = 0;
    std::optional<Input> failingInput_;
    bool blameImpossibleField_ = false;
    std::string failingMessage_;
    TChart chart_;
    Simulation simulation_;
    Hydrograph hydrograph_;
    RunRecorder recorder_;
    TickBatch batch_;
    ReportPolicy reports_;
    // The inputs the last tick read (as of inputsRevision_ tickRevision_) and
    // the settled check-day head on show then, for keepReference.
    std::array<std::string, kInputCount> tickTexts_;
    bool tickRain_ = false;
    std::string tickSeparator_;
    std::uint64_t tickRevision_ = ~std::uint64_t(0);
    unsigned tickLevels_ = ~0u;
    std::optional<Hydrograph::Level> tickEquilibrium_;
    bool comparing_ = false;
    std::optional<RunReference> reference_;
    bool batching_ = false;
    HeldOutput heldTime_;
    HeldOutput heldCount_;
    // The events of the current second, for reachedSpeed(): when the first
    // came, when the last came, and the ticks the others ran.
    std::optional<Time> windowStart_;
    Time lastEvent_{0};
    std::int64_t windowTicks_ = 0;
    int reachedSpeed_ = TickBatch::kSpeeds[0];
};

}  // namespace vadorim
