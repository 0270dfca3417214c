// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RunSession.h"

#include <algorithm>
#include <exception>

#include "analysis/CycleRun.h"
#include "chart/Chart1Layout.h"
#include "model/TickSteps.h"

namespace vadorim {

namespace {

// The timer's period: "Velocidade" counts ticks per period.
constexpr ReportPolicy::Time kTimerPeriod{10};
// How long the speed reached is averaged over.
constexpr ReportPolicy::Time kSpeedWindow{1000};
// A gap between events this long means the timer was off (or a report was
// up): the measurement starts again rather than counting the pause.
constexpr ReportPolicy::Time kStall{250};

}  // namespace

RunSession::RunSession(SessionView &view, std::string decimalSeparator)
    : view_(view), simulation_(chart_, *this, std::move(decimalSeparator)), recorder_(simulation_, *this, hydrograph_)
{
    loadChart1(chart_);
}

namespace {

// Over one handler, the charts' views hear of everything it changed once, at
// its end (or before a report, flushed by report()).
class NoticesHeld {
public:
    NoticesHeld(TChart &chart, Hydrograph &hydrograph) : chart_(chart), hydrograph_(hydrograph)
    {
        chart_.holdNotices();
        hydrograph_.holdNotices();
    }
    ~NoticesHeld()
    {
        chart_.releaseNotices();
        hydrograph_.releaseNotices();
    }
    NoticesHeld(const NoticesHeld &) = delete;
    NoticesHeld &operator=(const NoticesHeld &) = delete;

private:
    TChart &chart_;
    Hydrograph &hydrograph_;
};

}  // namespace

void RunSession::setInputText(Input input, std::string text)
{
    std::string &kept = inputTexts_[std::size_t(input)];
    if (kept == text)
        return;
    kept = std::move(text);
    inputsChanged();
    // A box whose value failed the run is no longer to blame once retyped.
    if (failingInput_ == input)
        setFailingInput(std::nullopt, {});
}

void RunSession::setFailingInput(std::optional<Input> input, const std::string &message)
{
    if (input == failingInput_ && (!input || message == failingMessage_))
        return;
    failingInput_ = input;
    failingMessage_ = input ? message : std::string();
    view_.showFailingInput(failingInput_, failingMessage_);
}

std::optional<RunSession::Input> RunSession::impossibleInput() const
{
    const AnalysisInputs inputs{inputTexts_, rain_, decimalSeparator(), simulation_.conventions(), false};
    try {
        checkFieldCanExist(inputs, true);
    } catch (const AnalysisError &refused) {
        return refused.input();
    }
    return std::nullopt;
}

void RunSession::setModeChecked(bool irrigation, bool rain)
{
    if (irrigation == irrigation_ && rain == rain_)
        return;
    irrigation_ = irrigation;
    rain_ = rain;
    inputsChanged();
}

void RunSession::setDecimalSeparator(std::string separator)
{
    if (separator == simulation_.decimalSeparator())
        return;
    simulation_.setDecimalSeparator(std::move(separator));
    inputsChanged();
}

std::optional<std::string> RunSession::readFailure(Input input) const
{
    try {
        readInputText(inputText(input), decimalSeparator());
    } catch (const std::exception &failure) {
        return std::string(failure.what());
    }
    return std::nullopt;
}

void RunSession::checkIrrigation()
{
    setModeChecked(true, false);
    view_.showIrrigationChecked();
}

void RunSession::setTimeText(std::string_view text)
{
    if (batching_)
        hold(heldTime_, text);
    else
        view_.showTime(text);
}

void RunSession::setCountText(std::string_view text)
{
    if (batching_)
        hold(heldCount_, text);
    else
        view_.showCount(text);
}

void RunSession::setIrrigationControlsVisible(bool visible)
{
    view_.showIrrigationControls(visible);
}

void RunSession::setTimerEnabled(bool enabled)
{
    view_.setTimerRunning(enabled);
}

void RunSession::hold(HeldOutput &output, std::string_view text)
{
    output.held = true;
    output.text.assign(text);
}

void RunSession::showHeldOutputs()
{
    if (heldTime_.held)
        view_.showTime(heldTime_.text);
    if (heldCount_.held)
        view_.showCount(heldCount_.text);
    heldTime_.held = false;
    heldCount_.held = false;
}

void RunSession::report(std::optional<std::string> message)
{
    if (!message)
        return;
    // While the report is up, the front end may keep delivering timer events;
    // they run no tick until the user has closed it: when showReport returns,
    // or when the front end says so (reportClosed) if its reports stay open.
    reports_.opened();
    // The charts behind the report show what it is about.
    chart_.flushNotices();
    hydrograph_.flushNotices();
    if (view_.reportsStayOpen()) {
        view_.showReport(*message);
        return;
    }
    struct Closed {
        ReportPolicy &reports;
        ~Closed() { reports.closed(); }
    } closed{reports_};
    view_.showReport(*message);
}

void RunSession::reportReleased(std::optional<std::string> message)
{
    if (!message)
        return;
    // The user typed on after the failing tick: its message may quote a text
    // no longer in its box. The next tick reports the texts as they stand.
    if (waitingRevision_ != inputsRevision_) {
        reports_.succeeded();
        return;
    }
    report(std::move(message));
}

std::optional<std::string> RunSession::run(void (Simulation::*handler)())
{
    const NoticesHeld held(chart_, hydrograph_);
    try {
        (simulation_.*handler)();
        return std::nullopt;
    } catch (const std::exception &failure) {
        std::string message = failure.what();
        // The boxes show where the run stands before the report does.
        showHeldOutputs();
        report(reports_.failed(message));
        return message;
    }
}

std::optional<std::string> RunSession::formCreate()
{
    return run(&Simulation::FormCreate);
}

std::optional<std::string> RunSession::ligar()
{
    return run(&Simulation::Button1Click);
}

std::optional<std::string> RunSession::desligar()
{
    return run(&Simulation::Button2Click);
}

std::optional<std::string> RunSession::novaSimulacao()
{
    // The run that ends is kept before the button clears its curves; it
    // becomes the reference only if the new run does start.
    const NoticesHeld held(chart_, hydrograph_);
    std::optional<RunReference> ending = comparing_ ? referenceOfRun() : std::nullopt;
    std::optional<std::string> failure = run(&Simulation::Button3Click);
    if (!failure) {
        recorder_.newRun();
        if (ending)
            setReference(std::move(ending));
    }
    return failure;
}

bool RunSession::keepReference()
{
    std::optional<RunReference> kept = referenceOfRun();
    if (!kept)
        return false;
    const NoticesHeld held(chart_, hydrograph_);
    comparing_ = true;
    setReference(std::move(kept));
    return true;
}

void RunSession::clearReference()
{
    const NoticesHeld held(chart_, hydrograph_);
    comparing_ = false;
    setReference(std::nullopt);
}

std::optional<RunReference> RunSession::referenceOfRun() const
{
    if (hydrograph_.heads().empty())
        return std::nullopt;
    RunReference kept;
    kept.texts = tickTexts_;
    kept.rain = tickRain_;
    kept.decimalSeparator = tickSeparator_;
    kept.heads = std::make_shared<const Hydrograph::Reference>(
        Hydrograph::Reference{hydrograph_.heads(), tickEquilibrium_});
    kept.curves = ReferenceCurves::copyOf(chart_);
    return kept;
}

void RunSession::setReference(std::optional<RunReference> reference)
{
    if (!reference && !reference_)
        return;
    reference_ = std::move(reference);
    hydrograph_.setReference(reference_ ? reference_->heads : nullptr);
    view_.showReference();
}

void RunSession::noteTickInputs()
{
    // Copied only when they changed, so a tick costs two comparisons.
    if (tickRevision_ != inputsRevision_) {
        tickTexts_ = inputTexts_;
        tickRain_ = rain_;
        tickSeparator_ = decimalSeparator();
        tickRevision_ = inputsRevision_;
    }
    if (tickLevels_ != hydrograph_.levelsRevision()) {
        tickEquilibrium_ = hydrograph_.equilibrium();
        tickLevels_ = hydrograph_.levelsRevision();
    }
}

bool RunSession::tickOnce()
{
    recorder_.beforeTick();
    std::optional<std::string> failure;
    try {
        simulation_.Timer1Timer();
    } catch (const std::exception &error) {
        failure = error.what();
    }
    if (failure) {
        showHeldOutputs();
        std::optional<Input> failing = simulation_.failedInput();
        if (!failing && blameImpossibleField_)
            failing = impossibleInput();
        setFailingInput(failing, *failure);
        report(reports_.failed(*failure));
        if (reports_.waiting())
            waitingRevision_ = inputsRevision_;
    } else {
        setFailingInput(std::nullopt, {});
        reports_.succeeded();
        recorder_.afterTick();
        noteTickInputs();
    }
    view_.tickDone(!failure, failure ? *failure : std::string());
    return !failure;
}

TickBatch::Outcome RunSession::timerEvent(const CpuClock &clock, std::chrono::microseconds budget,
                                          std::optional<Time> now)
{
    if (reports_.showing())
        return {};
    const NoticesHeld held(chart_, hydrograph_);
    batching_ = true;
    TickBatch::Outcome outcome;
    if (clock && budget != std::chrono::microseconds::max()) {
        const std::chrono::microseconds deadline = clock() + budget;
        outcome = batch_.run([this] { return tickOnce(); }, [&] { return clock() >= deadline; });
    } else {
        outcome = batch_.run([this] { return tickOnce(); });
    }
    batching_ = false;
    showHeldOutputs();
    noteBatch(outcome, now);
    return outcome;
}

void RunSession::resetReachedSpeed()
{
    reachedSpeed_ = batch_.ticksPerEvent();
    restartSpeedWindow(std::nullopt);
}

void RunSession::restartSpeedWindow(std::optional<Time> start)
{
    windowStart_ = start;
    if (start)
        lastEvent_ = *start;
    windowTicks_ = 0;
}

void RunSession::noteBatch(const TickBatch::Outcome &outcome, std::optional<Time> now)
{
    if (!now)
        return;
    // A failing tick ends its batch by design, not for lack of time: the
    // second it falls in is not a measure of speed.
    if (!windowStart_ || outcome.failed || *now - lastEvent_ >= kStall) {
        restartSpeedWindow(now);
        return;
    }
    windowTicks_ += outcome.ticksRun;
    lastEvent_ = *now;
    const Time elapsed = *now - *windowStart_;
    if (elapsed < kSpeedWindow)
        return;
    const std::int64_t perPeriod = (windowTicks_ * kTimerPeriod.count() + elapsed.count() / 2) / elapsed.count();
    reachedSpeed_ = int(std::min<std::int64_t>(batch_.ticksPerEvent(), perPeriod));
    restartSpeedWindow(now);
}

}  // namespace vadorim
