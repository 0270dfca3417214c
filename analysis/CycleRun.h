// SPDX-License-Identifier: GPL-3.0-or-later
// The tick's head steps run from a fresh start with the inputs held fixed,
// cycle after cycle, without curves or texts: the engine under every question
// the analysis answers.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/Analysis.h"
#include "model/TModelState.h"

namespace vadorim {

// The heads of one cycle, from the tick that counts its recharge to the tick
// that counts the next one. Metres above the drains.
struct CycleHeads {
    double h0 = 0;                      // h0 after the tick that counted the recharge
    std::optional<double> hCheckDay;    // ht on the tick that drew LF (N)
    std::optional<double> hBefore;      // ht on the tick that fired the next irrigation
    // The largest drain discharge at the head steps of this cycle's ticks,
    // mm/day (CycleRunGoal::trackDischarge); empty when one did not fit a double.
    std::optional<double> maxDischarge;
    bool dischargeLost = false;
};

// Refuses the inputs of a field that cannot exist, naming the first such
// input: a conductivity, recharge, porosity or drain depth of 0 or less, an
// interval of 0 or less between irrigations (rain has none), a depth to the
// barrier or a check-day below 0, and, when `withSpacing`, a spacing of 0 or
// less. The equilibrium, the spacing finder and the design curve ask before
// they run; the tick, and the cycles below, run whatever they are given. A
// text that does not read is left to the first tick to say.
void checkFieldCanExist(const AnalysisInputs &inputs, bool withSpacing);

// The state a run starts from: "Ligar" pressed on a window just created, with
// the inputs read once and checked as the first tick would check them
// (including the chart's ranges). Throws AnalysisError naming a failing input.
// With readSpacing false, L's text is not read and the spacing is left to the caller.
TModelState freshRunState(const AnalysisInputs &inputs, bool readSpacing);

// The smallest spacing a search or a probe may take, in whole centimetres:
// 25 (0.25 m), or more with the equivalent depth, which has no value at
// spacings up to e^1.15 r0.
std::int64_t smallestCentimetresFor(const ModelConventions &conventions);

// The spacing of `centimetres` as its two-decimal text typed in metres reads, m.
double spacingTyped(std::int64_t centimetres);

// The finders search whole centimetres up to 100000 m.
inline constexpr std::int64_t kLargestCentimetres = 10000000;

// The largest whole centimetre from `meeting` up to `failing` that meets,
// by bisection: `meeting` meets and `failing` does not (each finder checks
// its ends first), so at most 24 questions from 0.25 m to 100000 m.
template <typename Meets>
std::int64_t largestMeetingCentimetre(std::int64_t meeting, std::int64_t failing, const Meets &meets)
{
    while (failing - meeting > 1) {
        const std::int64_t middle = meeting + (failing - meeting) / 2;
        (meets(middle) ? meeting : failing) = middle;
    }
    return meeting;
}

// Why the heads of an irrigation run can never settle, if they cannot: with a
// mean flow depth that does not follow the heads, the reaction factor is the
// same in every cycle, and each fall keeps at least the share
// 1.16 e^(-alpha t) (single term) of the head it starts from, so when that
// share is 1 or more at the end of an interval the heads grow cycle after
// cycle for ever; a factor of 0 (Deq = D = 0) never drains at all. `fresh`
// holds the inputs at the spacing in question. Intervals whose end falls
// within a tick of the limit are left to the caps.
std::optional<Message> neverSettles(const TModelState &fresh, bool rain, const ModelConventions &conventions);

// runCycles reached the tick cap. Its message is the one for the settled
// heads; the caller words it for its own question.
class TickCapReached : public AnalysisError {
public:
    TickCapReached(Message message, bool intervalBeyondCap)
        : AnalysisError(Kind::NotConverged, std::move(message)), intervalBeyondCap_(intervalBeyondCap)
    {
    }
    // Irrigation: the first interval was still running, its head already
    // drained to 0, so one interval alone is longer than the cap.
    bool intervalBeyondCap() const { return intervalBeyondCap_; }

private:
    bool intervalBeyondCap_;
};

// Runs the ticks of a fall whose head has drained to 0 for good, from tick
// number `ticks` up to `stopTick`, or up to the first tick that would recharge
// or draw a snapshot, which it leaves to the caller. Each such tick would work
// out the same reaction factor and the same head 0 again, so all it changes is
// the time, by the tick's own addition; the state ends as ticking through would
// leave it. Returns whether the fall is still drained (it stopped at stopTick).
bool skipDrainedTicks(TModelState &s, bool rain, std::int64_t &ticks, std::int64_t stopTick);

struct CycleRunGoal {
    // Stop as soon as a check-day head rises above this while every head so
    // far has risen cycle by cycle: the settled head can then only be higher.
    std::optional<double> stopAbove;
    // Irrigation: stop at the end of the first cycle when it drew no LF (N).
    bool stopWhenCheckDayNeverComes = false;
    // Work out the drain discharge of every tick, for each cycle's largest.
    bool trackDischarge = false;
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
// with the tick's message or at the cycle cap, TickCapReached at the tick cap,
// AnalysisCancelled when told to. Once a fall has drained to 0 for good, its
// ticks up to the next recharge or snapshot are skipped (skipDrainedTicks):
// they count as ticks, against the cap too, and give the same heads.
CycleRunResult runCycles(const TModelState &fresh, bool rain, const ModelConventions &conventions,
                         const CycleRunGoal &goal, const AnalysisLimits &limits, const CancelCheck &cancel);
// The same under the original model's conventions.
inline CycleRunResult runCycles(const TModelState &fresh, bool rain, const CycleRunGoal &goal,
                                const AnalysisLimits &limits, const CancelCheck &cancel)
{
    return runCycles(fresh, rain, ModelConventions{}, goal, limits, cancel);
}

}  // namespace vadorim
