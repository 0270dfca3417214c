// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Simulation.h"

#include "chart/Chart1Layout.h"
#include "chart/ChartError.h"
#include "model/ModelError.h"
#include "model/Constants.h"
#include "model/NumberText.h"
#include "model/ProfileCurves.h"
#include "chart/TChart.h"
#include "model/TickSteps.h"

#include <utility>

namespace vadorim {

Simulation::Simulation(TChart &chart, FormControls &controls, std::string decimalSeparator)
    : chart_(chart), controls_(controls), decimalSeparator_(std::move(decimalSeparator))
{
}

TChartSeries &Simulation::series(std::size_t index)
{
    return chart_.SeriesList(index);
}

// What the window shows of the recharges and snapshots: the count and the
// irrigation controls, and the two snapshot curves drawn from the current head.
// Each is also noted in the tick's events.
struct Simulation::TickHooks {
    Simulation &simulation;
    TickEvents events;

    void rechargeCounted()
    {
        simulation.controls_.setCountText(formatInteger(simulation.state_.IrrigationCount).view());
        simulation.controls_.setIrrigationControlsVisible(true);
        events.recharged = true;
    }
    void rainKeepsIntervalOff() { simulation.controls_.setIrrigationControlsVisible(false); }
    void intervalEnding() { simulation.series(kIntervalSeries).Clear(); }
    void intervalSnapshot()
    {
        simulation.drawSnapshot(kIntervalSeries);
        events.drewIntervalSnapshot = true;
    }
    void checkDaySnapshot()
    {
        simulation.series(kCheckDaySeries).Clear();
        simulation.drawSnapshot(kCheckDaySeries);
        events.drewCheckDaySnapshot = true;
    }
};

void Simulation::drawSnapshot(std::size_t index)
{
    drawProfile(series(index), state_.ht, state_.L, state_.StepCount);
}

double runDayOfTick(std::int64_t tick)
{
    return storeDouble(static_cast<long double>(tick - 1) * kTickDays);
}

std::optional<double> Simulation::tickDischarge() const
{
    try {
        return drainDischarge(headStep_, conventions_);
    } catch (const ModelError &) {
        return std::nullopt;
    }
}

void Simulation::FormCreate()
{
    runTicks_ = 0;
    controls_.checkIrrigation();
    controls_.setTimerEnabled(false);
    state_.h0 = 0;
    for (std::size_t index : {kLiveSeries, kIntervalSeries, kCheckDaySeries, kRootZoneSeries, kDrainSeries})
        series(index).Clear();
    // No input has been read yet, so this is usually the empty range 0..0.
    chart_.LeftAxis.setMaximum(state_.P);
    chart_.BottomAxis.setMaximum(kDefaultSpacing);
    placeDrainMarkers(series(kDrainSeries));
}

void Simulation::Button1Click()
{
    controls_.setTimerEnabled(true);
    state_.NPending = 1;
}

void Simulation::Button2Click()
{
    controls_.setTimerEnabled(false);
}

void Simulation::Button3Click()
{
    state_.t = 0;
    state_.ht = 0;
    for (std::size_t index : {kLiveSeries, kIntervalSeries, kRootZoneSeries, kCheckDaySeries})
        series(index).Clear();
    state_.IrrigationCount = 0;
    runTicks_ = 0;
    // A new run starts from a flat water table and draws its check-day curve,
    // exactly like the first run after start-up.
    state_.h0 = 0;
    state_.NPending = 1;
}

TickEvents Simulation::Timer1Timer()
{
    TModelState &s = state_;

    series(kRootZoneSeries).Clear();

    // Inputs. Every assignment lands in the state at once, so a failure further
    // down leaves the inputs read so far in place.
    failedInput_.reset();
    try {
        readInputs(controls_, decimalSeparator_, s, &inputMemo_);
    } catch (const InputError &failure) {
        failedInput_ = failure.input();
        throw;
    }
    try {
        updateReactionFactor(s, conventions_);
    } catch (const InputError &failure) {
        // The equivalent depth names the input it cannot work with.
        failedInput_ = failure.input();
        throw;
    } catch (const ModelError &failure) {
        // Only a division with nothing to divide by points at one input.
        const std::string_view message = failure.what();
        if (message == kZeroDivideMessage || message == kInvalidOperationMessage)
            failedInput_ = inputBehindReactionFactor(s);
        throw;
    }
    try {
        setAxisRanges(chart_, s);
    } catch (const ChartError &) {
        failedInput_ = inputBehindAxisRanges(s);
        throw;
    }

    // The time shown is the time at the start of this tick.
    controls_.setTimeText(formatFloat(s.t, decimalSeparator_).view());

    const double head = fallingHead(s, conventions_);
    // Every curve of this tick is drawn from this head. One that cannot be
    // drawn fails the tick here, before the time, the count or a curve moves
    // on, rather than half-way through drawing.
    checkProfileFits(head, s.L, s.StepCount);
    s.ht = head;
    headStep_ = s;

    moveDrainMarkers(series(kDrainSeries), s.L);

    TickHooks hooks{*this, {}};
    rechargeAndSnapshots(s, controls_.rainChecked(), controls_.irrigationChecked(), hooks);

    // Shown only when the chart is next drawn, so worked out only then: a
    // speed batch computes the points of its last tick alone.
    setRootZone(series(kRootZoneSeries), s.P, s.StepCount);
    advanceTime(s);
    setProfile(series(kLiveSeries), s.ht, s.L, s.StepCount);

    ++runTicks_;
    lastTickEvents_ = hooks.events;
    return hooks.events;
}

}  // namespace vadorim
