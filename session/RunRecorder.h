// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the head-over-time chart from the simulation, as a lecturer reads it:
// after every tick that went through, that tick's mid-spacing head at the day
// it belongs to, with the tick's h0 and irrigation count; on the tick that
// says it took the check-day snapshot, a marker at the same point; and the
// root-zone level the tick drew; and the irrigation interval the tick read,
// in which the chart counts its last cycles (none in rain mode). Every figure
// is the model's own; nothing here computes a head.
#pragma once

#include <cstdint>

class Hydrograph;

namespace vadorim {

class FormControls;
class Simulation;

class RunRecorder {
public:
    // `controls` are the ones `simulation` reads its mode from.
    RunRecorder(const Simulation &simulation, const FormControls &controls, Hydrograph &hydrograph);

    // Just before a tick runs.
    void beforeTick();
    // Just after the tick: records it when it went through, with the events it
    // reported; a tick that failed adds nothing.
    void afterTick();
    // "Nova simulação": the chart starts again at day 0.
    void newRun();

private:
    const Simulation &simulation_;
    const FormControls &controls_;
    Hydrograph &hydrograph_;
    std::int64_t ticksBefore_ = 0;
    std::int64_t recordedTick_ = 0;
};

}  // namespace vadorim
