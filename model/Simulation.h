// SPDX-License-Identifier: GPL-3.0-or-later
// The water-table simulation: the model state, the tick that advances it by
// 0.01 day, and what the window's creation and buttons do to the state and the
// chart. Front ends only forward their events here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/FormControls.h"
#include "model/TickSteps.h"
#include "model/TModelState.h"

class TChart;
class TChartSeries;

namespace vadorim {

// What one tick did that a front end shows or records besides the heads.
struct TickEvents {
    bool recharged = false;             // an irrigation or the start of a run lifted the water table and was counted
    bool drewIntervalSnapshot = false;  // LF(TR): an interval ended, its last head drawn
    bool drewCheckDaySnapshot = false;  // LF (N): the check-day came, its head drawn
};

class Simulation {
public:
    // `chart` must hold Chart1's five series (see loadChart1).
    Simulation(TChart &chart, FormControls &controls, std::string decimalSeparator);

    // The user's decimal separator, used from the next conversion on.
    void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
    const std::string &decimalSeparator() const { return decimalSeparator_; }

    // The textbook conventions the tick computes with, from the next tick on.
    void setConventions(const ModelConventions &conventions) { conventions_ = conventions; }
    const ModelConventions &conventions() const { return conventions_; }

    const TModelState &state() const { return state_; }
    TModelState &state() { return state_; }

    // Ticks completed since the run started (window created or "Nova
    // simulação"), across irrigations; a failing tick does not count.
    std::int64_t runTicks() const { return runTicks_; }

    // Window created: irrigation mode, timer off, head 0, chart emptied, drains placed.
    void FormCreate();
    // "Ligar": timer on, check-day snapshot re-armed.
    void Button1Click();
    // "Desligar": timer off.
    void Button2Click();
    // "Nova simulação": a fresh run from the current inputs.
    void Button3Click();
    // One tick, and what it did. Throws ModelError or ChartError with the user's
    // message; what the tick changed before the failure stays changed, and the
    // time does not advance. The live profile and the root-zone line are left
    // as recipes: their points are worked out when the chart is read.
    TickEvents Timer1Timer();
    // What the last tick that went through did.
    const TickEvents &lastTickEvents() const { return lastTickEvents_; }
    // The input whose value made the last tick fail, when one value alone is
    // to blame (a text that does not read, a zero porosity, a negative
    // spacing...); none after a tick that went through, or when no single
    // input can be named.
    const std::optional<FormControls::Input> &failedInput() const { return failedInput_; }
    // The drain discharge at the head the last tick that went through worked
    // out, before its recharge, in mm/day (see drainDischarge); none when it
    // does not fit a double.
    std::optional<double> tickDischarge() const;

private:
    struct TickHooks;
    void drawSnapshot(std::size_t index);
    TChartSeries &series(std::size_t index);

    TChart &chart_;
    FormControls &controls_;
    std::string decimalSeparator_;
    TModelState state_;
    std::int64_t runTicks_ = 0;
    TickEvents lastTickEvents_;
    std::optional<FormControls::Input> failedInput_;
    InputMemo inputMemo_;
    ModelConventions conventions_;
    // The state as the last tick's head step left it, before the recharges.
    TModelState headStep_;
};

// Days since the run started at which tick number `tick` (counted from 1)
// computes its head: the time it shows, counted across irrigations. Worked
// from the tick count, so it carries no rounding from one tick to the next.
double runDayOfTick(std::int64_t tick);

}  // namespace vadorim
