// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RunRecorder.h"

#include "model/FormControls.h"
#include "chart/Hydrograph.h"
#include "model/ProfileCurves.h"
#include "model/Simulation.h"

namespace vadorim {

RunRecorder::RunRecorder(const Simulation &simulation, const FormControls &controls, Hydrograph &hydrograph)
    : simulation_(simulation), controls_(controls), hydrograph_(hydrograph)
{
}

void RunRecorder::beforeTick()
{
    ticksBefore_ = simulation_.runTicks();
}

void RunRecorder::afterTick()
{
    const std::int64_t tick = simulation_.runTicks();
    // A tick that failed leaves the count of ticks where it was.
    if (tick == ticksBefore_)
        return;
    // A run the recorder was not told of started since the last tick.
    if (tick <= recordedTick_)
        hydrograph_.startRun();
    recordedTick_ = tick;

    const double day = runDayOfTick(tick);
    const TModelState &state = simulation_.state();
    // In rain mode the tick pushes TR ahead of the time: there is no interval.
    // Set before the head, so the last cycles move on with it.
    hydrograph_.setIrrigationInterval(controls_.rainChecked() ? std::nullopt : std::optional<double>(state.TR));
    const double head = state.ht;
    hydrograph_.addHead({day, head, state.h0, state.IrrigationCount});
    if (simulation_.lastTickEvents().drewCheckDaySnapshot)
        hydrograph_.addCheckDay(day, head);

    // The soil surface lies at the drains' depth, and is drawn from the same
    // tick as the root zone below it.
    if (const std::optional<double> level = rootZoneLevel(state.P, state.StepCount)) {
        hydrograph_.setRootZone(*level);
        hydrograph_.setSoilSurface(state.P);
    }
}

void RunRecorder::newRun()
{
    recordedTick_ = simulation_.runTicks();
    hydrograph_.startRun();
}

}  // namespace vadorim
