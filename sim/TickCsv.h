// SPDX-License-Identifier: GPL-3.0-or-later
// One CSV row per tick: the two texts the window shows, the model state after
// the tick, whether the irrigation controls are visible, which snapshots the
// tick drew, and the day of the run.
#pragma once

#include <cstdint>

namespace vadorim {

class CsvOutput;
class HeadlessControls;
class Simulation;

// What the run noticed around one tick besides the state.
struct TickSnapshots {
    bool intervalDrawn = false;  // LF(TR)
    bool checkDayDrawn = false;  // LF (N)
};

void writeTickHeader(CsvOutput &out);
// `simulation` has just run tick `tick` through `controls`.
void writeTickRow(CsvOutput &out, std::int64_t tick, const HeadlessControls &controls, const Simulation &simulation,
                  TickSnapshots snapshots);

}  // namespace vadorim
