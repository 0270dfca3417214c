// SPDX-License-Identifier: GPL-3.0-or-later
// Analysis inputs as a test writes them: the window's default texts with a few
// boxes retyped, and the same inputs run tick by tick through the window's model.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/CycleRun.h"
#include "model/DefaultInputs.h"
#include "tests/model/SimulationFixture.h"
#include "tests/analysis/TypedInputs.h"

namespace vadorim::testing {

// What a run of the window shows, cycle by cycle.
struct ShownCycle {
    double h0 = 0;                    // h0 after the tick that counted the recharge
    std::optional<double> hCheckDay;  // ht on the tick that drew LF (N)
    std::optional<double> hBefore;    // ht on the tick that drew LF(TR)
};

// Runs `ticks` ticks of the window's model with these inputs, from a window
// just created and "Ligar" pressed, and reads the cycles off the count and
// the snapshot curves as a user would.
inline std::vector<ShownCycle> shownCycles(const AnalysisInputs &inputs, std::int64_t ticks)
{
    SimulationRig rig(inputs.decimalSeparator);
    rig.simulation.setConventions(inputs.conventions);
    for (std::size_t k = 0; k < inputs.texts.size(); ++k)
        rig.type(static_cast<FormControls::Input>(k), inputs.texts[k]);
    if (inputs.rain)
        rig.controls.checkRain();
    rig.start();
    std::vector<ShownCycle> cycles;
    for (std::int64_t tick = 0; tick < ticks; ++tick) {
        const std::int32_t countBefore = rig.state().IrrigationCount;
        const TickEvents events = rig.simulation.Timer1Timer();
        const std::int32_t begun = rig.state().IrrigationCount - countBefore;
        for (std::int32_t k = 0; k < begun; ++k)
            cycles.push_back({rig.state().h0, std::nullopt, std::nullopt});
        if (events.drewIntervalSnapshot && cycles.size() >= 2)
            cycles[cycles.size() - 2].hBefore = rig.state().ht;
        if (events.drewCheckDaySnapshot)
            cycles.back().hCheckDay = rig.state().ht;
    }
    return cycles;
}

inline std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// The cycles `run` found are, bit for bit, the ones a run of the window
// showed over as many ticks (shownCycles).
inline void expectCyclesAsShown(const std::vector<ShownCycle> &shown, const CycleRunResult &run)
{
    ASSERT_EQ(shown.size(), run.cycles.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE("cycle " + std::to_string(k + 1));
        ASSERT_EQ(bits(run.cycles[k].h0), bits(shown[k].h0));
        ASSERT_EQ(run.cycles[k].hCheckDay.has_value(), shown[k].hCheckDay.has_value());
        if (shown[k].hCheckDay) {
            ASSERT_EQ(bits(*run.cycles[k].hCheckDay), bits(*shown[k].hCheckDay));
        }
        ASSERT_EQ(run.cycles[k].hBefore.has_value(), shown[k].hBefore.has_value());
        if (shown[k].hBefore) {
            ASSERT_EQ(bits(*run.cycles[k].hBefore), bits(*shown[k].hBefore));
        }
    }
}

}  // namespace vadorim::testing
