// SPDX-License-Identifier: GPL-3.0-or-later
// One CSV row per tick: the two texts the window shows, the model state after
// the tick, whether the irrigation controls are visible, which snapshots the
// tick drew, and the day of the run.
#pragma once

#include <cstdint>
#include <string_view>

namespace vadorim {

class CsvOutput;
class Simulation;

// What the window shows after the tick: the time and count boxes, and whether
// the irrigation controls are visible.
struct ShownOutputs {
    std::string_view timeText;
    std::string_view countText;
    bool irrigationControlsVisible = true;
};

// What the run noticed around one tick besides the state.
struct TickSnapshots {
    bool intervalDrawn = false;  // LF(TR)
    bool checkDayDrawn = false;  // LF (N)
};

// With `discharge`, a last column q_mm_dia: the drain discharge at the tick's
// head, mm/day (Simulation::tickDischarge).
void writeTickHeader(CsvOutput &out, bool discharge = false);
// `simulation` has just run tick `tick`, and the window shows `shown`.
void writeTickRow(CsvOutput &out, std::int64_t tick, const ShownOutputs &shown, const Simulation &simulation,
                  TickSnapshots snapshots, bool discharge = false);

}  // namespace vadorim
