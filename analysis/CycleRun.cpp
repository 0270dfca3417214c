// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis's run loop: the tick's own head steps (TickSteps.h) in the
// tick's order, the curves and texts left out, the cycles recorded as the
// recharges and snapshots happen.

#include "CycleRun.h"

#include <cmath>

#include "AnalysisMessages.h"
#include "Chart1Layout.h"
#include "ChartError.h"
#include "HeadlessControls.h"
#include "ModelError.h"
#include "ProfileCurves.h"
#include "Simulation.h"
#include "TChart.h"
#include "TickSteps.h"

namespace vadorim {

namespace {

// Records the cycles as the tick's recharge and snapshot steps report them.
struct CycleHooks {
    const TModelState &state;
    std::vector<CycleHeads> &cycles;
    int begunThisTick = 0;
    bool checkDayThisTick = false;

    void rechargeCounted()
    {
        cycles.emplace_back();
        ++begunThisTick;
    }
    void rainKeepsIntervalOff() {}
    void intervalEnding() {}
    // In irrigation the recharge of the next cycle was counted just before, so
    // this head closes the cycle before the last one.
    void intervalSnapshot()
    {
        if (cycles.size() >= 2)
            cycles[cycles.size() - 2].hBefore = state.ht;
    }
    void checkDaySnapshot()
    {
        cycles.back().hCheckDay = state.ht;
        checkDayThisTick = true;
    }
};

}  // namespace

TModelState freshRunState(const AnalysisInputs &inputs, bool readSpacing)
{
    // The window as created, the texts typed, the mode chosen, "Ligar" pressed.
    HeadlessControls controls(inputs.decimalSeparator);
    for (std::size_t k = 0; k < inputs.texts.size(); ++k)
        controls.setInputText(static_cast<FormControls::Input>(k), inputs.texts[k]);
    TChart chart;
    loadChart1(chart);
    Simulation simulation(chart, controls, inputs.decimalSeparator);
    simulation.FormCreate();
    if (inputs.rain)
        controls.checkRain();
    simulation.Button1Click();

    // The first tick reads the inputs, works out the reaction factor and sets
    // the chart's ranges, in that order, before any head. With the inputs
    // fixed, a later tick fails on reading or on the ranges only if this one does.
    TModelState state = simulation.state();
    try {
        if (readSpacing) {
            readInputs(controls, inputs.decimalSeparator, state);
        } else {
            readInputsAfterSpacing(controls, inputs.decimalSeparator, state);
            storeSpacing(state, kSmallestSpacing);
        }
        TModelState firstTick = state;
        updateReactionFactor(firstTick);
        setAxisRanges(chart, firstTick);
    } catch (const InputError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what(), failure.input());
    } catch (const ModelError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what());
    } catch (const ChartError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what());
    }
    return state;
}

CycleRunResult runCycles(const TModelState &fresh, bool rain, const CycleRunGoal &goal, const AnalysisLimits &limits,
                         const CancelCheck &cancel)
{
    CycleRunResult result;
    std::vector<CycleHeads> &cycles = result.cycles;
    cycles.reserve(64);
    TModelState s = fresh;
    CycleHooks hooks{s, cycles};
    // Whether every h0 and every check-day head so far has been at least the one before.
    bool rising = true;
    std::optional<std::size_t> settling;  // the cycle whose h0 settled, run to its end
    // The spacing is fixed, so the shape at the farthest grid position is too.
    const ProfileEdge profileEdge(s.L, s.StepCount);

    try {
        for (;;) {
            if (result.ticks % kCancelPollTicks == 0 && cancel && cancel())
                throw AnalysisCancelled();
            if (result.ticks >= limits.maxTicks)
                throw AnalysisError(AnalysisError::Kind::NotConverged,
                                    rain ? checkDayNotReached(limits.maxTicks)
                                         : notConvergedInTicks(limits.maxTicks));

            // One tick without its curves and texts. The tick re-reads TR's
            // text every time, which rain has overwritten in the state.
            s.TR = fresh.TR;
            updateReactionFactor(s);
            const double head = fallingHead(s);
            profileEdge.checkFits(head);
            s.ht = head;
            hooks.begunThisTick = 0;
            hooks.checkDayThisTick = false;
            rechargeAndSnapshots(s, rain, !rain, hooks);
            advanceTime(s);
            ++result.ticks;

            for (std::size_t k = cycles.size() - static_cast<std::size_t>(hooks.begunThisTick); k < cycles.size(); ++k)
                cycles[k].h0 = s.h0;
            const std::size_t count = cycles.size();

            if (rain) {
                if (cycles.front().hCheckDay) {
                    result.settled = 0;
                    return result;
                }
                continue;
            }

            if (hooks.begunThisTick > 0 && count >= 2) {
                const CycleHeads &ended = cycles[count - 2];
                if (settling && count - 1 > *settling) {
                    result.settled = settling;
                    return result;
                }
                if (!ended.hCheckDay) {
                    result.checkDayNeverComes = true;
                    if (goal.stopWhenCheckDayNeverComes)
                        return result;
                }
                rising = rising && cycles[count - 1].h0 >= ended.h0;
                // Two cycles begun on the same tick (an interval below zero
                // fires with the start of the run) share their h0 by
                // definition; that is no sign of settling.
                if (!settling && hooks.begunThisTick == 1 &&
                    std::fabs(cycles[count - 1].h0 - ended.h0) <= kSettledChange)
                    settling = count - 1;
                else if (!settling && count >= static_cast<std::size_t>(limits.maxCycles))
                    throw AnalysisError(AnalysisError::Kind::NotConverged,
                                        notConvergedInCycles(limits.maxCycles));
            }

            // A check-day head can only end the run early once the heads have
            // shown they rise, from the second cycle on.
            if (hooks.checkDayThisTick) {
                const CycleHeads &current = cycles.back();
                if (count >= 2 && cycles[count - 2].hCheckDay)
                    rising = rising && *current.hCheckDay >= *cycles[count - 2].hCheckDay;
                if (goal.stopAbove && count >= 2 && rising && *current.hCheckDay > *goal.stopAbove) {
                    result.roseAboveLimit = true;
                    return result;
                }
            }
        }
    } catch (const ModelError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what());
    }
}

}  // namespace vadorim
