// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunRecorder.h"

#include "Chart1Layout.h"
#include "Hydrograph.h"
#include "Simulation.h"
#include "TChart.h"

namespace vadorim {

RunRecorder::RunRecorder(const Simulation &simulation, const TChart &chart, Hydrograph &hydrograph)
    : simulation_(simulation), chart_(chart), hydrograph_(hydrograph)
{
}

void RunRecorder::beforeTick()
{
    // The check-day curve is redrawn only by the tick that takes the snapshot.
    checkDayRevision_ = chart_.SeriesList(kCheckDaySeries).revision();
}

void RunRecorder::afterTick()
{
    const std::int64_t tick = simulation_.runTicks();
    // A run the recorder was not told of started since the last tick.
    if (tick <= recordedTick_)
        hydrograph_.startRun();
    recordedTick_ = tick;

    const double day = runDayOfTick(tick);
    const TModelState &state = simulation_.state();
    const double head = state.ht;
    hydrograph_.addHead({day, head, state.h0, state.IrrigationCount});
    if (chart_.SeriesList(kCheckDaySeries).revision() != checkDayRevision_)
        hydrograph_.addCheckDay(day, head);

    const TChartSeries &rootZone = chart_.SeriesList(kRootZoneSeries);
    if (rootZone.Count() > 0)
        hydrograph_.setRootZone(rootZone.YValues()[0]);
}

void RunRecorder::newRun()
{
    recordedTick_ = simulation_.runTicks();
    hydrograph_.startRun();
}

}  // namespace vadorim
