// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the simulation without a window: the chart, the stand-in for the
// window's controls and the model, driven as the window drives them, with the
// scheduled actions done between ticks and every tick handed to the CSV rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "HeadlessControls.h"
#include "Simulation.h"
#include "TChart.h"

namespace vadorim {

class CsvOutput;
struct ScheduledAction;
struct SimOptions;

// The tick that failed and the message the window would show, without its period.
struct TickFailure {
    std::int64_t tick = 0;
    std::string message;
};

class SimRun {
public:
    // Opens the window as it opens, types the inputs, checks the mode, presses "Ligar".
    SimRun(const SimOptions &options, const std::string &decimalSeparator);
    SimRun(const SimRun &) = delete;
    SimRun &operator=(const SimRun &) = delete;

    // Runs every tick, writing the rows asked for; stops at the first tick that fails.
    std::optional<TickFailure> run(CsvOutput &rows);

    const TChart &chart() const { return chart_; }

private:
    void apply(const ScheduledAction &action);

    const SimOptions &options_;
    TChart chart_;
    HeadlessControls controls_;
    Simulation simulation_;
};

}  // namespace vadorim
