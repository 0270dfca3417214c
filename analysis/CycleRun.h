// SPDX-License-Identifier: GPL-3.0-or-later
// The tick's head steps run from a fresh start with the inputs held fixed,
// cycle after cycle, without curves or texts: the engine under every question
// the analysis answers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Analysis.h"
#include "TModelState.h"

namespace vadorim {

// The heads of one cycle, from the tick that counts its recharge to the tick
// that counts the next one. Metres above the drains.
struct CycleHeads {
    double h0 = 0;                      // h0 after the tick that counted the recharge
    std::optional<double> hCheckDay;    // ht on the tick that drew LF (N)
    std::optional<double> hBefore;      // ht on the tick that fired the next irrigation
};

// The state a run starts from: "Ligar" pressed on a window just created, with
// the inputs read once and checked as the first tick would check them
// (including the chart's ranges). Throws AnalysisError naming a failing input.
// With readSpacing false, L's text is not read and the spacing is left to the caller.
TModelState freshRunState(const AnalysisInputs &inputs, bool readSpacing);

struct CycleRunGoal {
    // Stop as soon as a check-day head rises above this while every head so
    // far has risen cycle by cycle: the settled head can then only be higher.
    std::optional<double> stopAbove;
    // Irrigation: stop at the end of the first cycle when it drew no LF (N).
    bool stopWhenCheckDayNeverComes = false;
};

struct CycleRunResult {
    std::vector<CycleHeads> cycles;  // every cycle begun, in order
    // The settled cycle (irrigation) or the one fall (rain); empty when the run
    // stopped early.
    std::optional<std::size_t> settled;
    bool roseAboveLimit = false;     // stopped by stopAbove
    bool checkDayNeverComes = false; // irrigation: a cycle ended without its LF (N)
    std::int64_t ticks = 0;
};

// Runs ticks from `fresh` until the heads settle (irrigation: the first cycle
// k >= 2 whose h0 is within 1e-9 m of the previous one, run to its end; rain:
// the check-day of the one fall) or the goal says stop. Throws AnalysisError
// with the tick's message or at the caps, AnalysisCancelled when told to.
CycleRunResult runCycles(const TModelState &fresh, bool rain, const CycleRunGoal &goal, const AnalysisLimits &limits,
                         const CancelCheck &cancel);

}  // namespace vadorim
