// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis's run loop: the tick's own head steps (TickSteps.h) in the
// tick's order, the curves and texts left out, the cycles recorded as the
// recharges and snapshots happen.

#include "analysis/CycleRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "analysis/AnalysisMessages.h"
#include "chart/ChartError.h"
#include "model/InputCheck.h"
#include "model/ModelError.h"
#include "model/NumberText.h"
#include "model/ProfileCurves.h"
#include "model/TickSteps.h"

namespace vadorim {

namespace {

// Records the cycles as the tick's recharge and snapshot steps report them.
struct CycleHooks {
    const TModelState &state;
    std::vector<CycleHeads> &cycles;
    int begunThisTick = 0;
    bool checkDayThisTick = false;
    bool intervalEndedThisTick = false;
    bool intervalEnded = false;  // in this run

    void rechargeCounted()
    {
        cycles.emplace_back();
        ++begunThisTick;
    }
    void rainKeepsIntervalOff() {}
    void intervalEnding()
    {
        intervalEndedThisTick = true;
        intervalEnded = true;
    }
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

// Keeps the largest discharge of a cycle. One that does not fit a double
// leaves the cycle without one: the heads, which the run is for, go on.
void noteDischarge(CycleHeads &cycle, const TModelState &s, const ModelConventions &conventions)
{
    if (cycle.dischargeLost)
        return;
    try {
        const double discharge = drainDischarge(s, conventions);
        if (!cycle.maxDischarge || discharge > *cycle.maxDischarge)
            cycle.maxDischarge = discharge;
    } catch (const ModelError &) {
        cycle.maxDischarge.reset();
        cycle.dischargeLost = true;
    }
}

bool sameBits(double a, double b)
{
    // memcmp rather than std::bit_cast, which Emscripten's libc++ lacks.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether the fall has drained to 0 for good after a tick that neither
// recharged nor ended an interval, so the next tick goes on from the same h0
// and a later t: the stored head is 0, the next tick works out the very
// reaction factor this one used, and that factor is not negative. Every later
// tick of the fall then takes e^(-alpha t) at a later t, no larger, times the
// same 1.16 h0, and stores 0 again; nothing else of the tick moves but the
// time. A negative factor would make e^(-alpha t) grow, up to an overflow the
// tick must still report. Dumm's series falls with the time as the single
// term does, so the same holds under it.
bool drainedForGood(const TModelState &s, const ModelConventions &conventions)
{
    if (s.ht != 0 || !(s.alpha >= 0))
        return false;
    TModelState next = s;
    try {
        updateReactionFactor(next, conventions);
    } catch (const ModelError &) {
        return false;  // the next tick fails; it runs in full to say so
    }
    return sameBits(next.Deq, s.Deq) && sameBits(next.alpha, s.alpha);
}

}  // namespace

void checkFieldCanExist(const AnalysisInputs &inputs, bool withSpacing)
{
    using Input = FormControls::Input;
    struct Bound {
        Input input;
        bool zeroAllowed;
    };
    // In the inputs' own order, so the first one the user would mend is named.
    constexpr Bound kBounds[] = {{Input::L, false}, {Input::K, false}, {Input::R, false}, {Input::mi, false},
                                 {Input::TR, false}, {Input::D, true}, {Input::P, false}, {Input::N, true}};
    const auto checked = [&](const Bound &bound) {
        return !(bound.input == Input::L && !withSpacing) && !(bound.input == Input::TR && inputs.rain);
    };
    double values[FormControls::kInputCount] = {};
    for (const Bound &bound : kBounds) {
        if (!checked(bound))
            continue;
        const auto k = static_cast<std::size_t>(bound.input);
        try {
            values[k] = readInputText(inputs.texts[k], inputs.decimalSeparator);
        } catch (const ModelError &) {
            return;  // a text that does not read is said by the first tick, as the window says it
        }
    }
    for (const Bound &bound : kBounds) {
        const double value = values[static_cast<std::size_t>(bound.input)];
        if (!checked(bound) || (bound.zeroAllowed ? value >= 0 : value > 0))
            continue;
        const std::string_view name = inputName(bound.input);
        throw AnalysisError(AnalysisError::Kind::Input, bound.zeroAllowed ? mustNotBeNegative(name) : mustBeAboveZero(name),
                            bound.input);
    }
}

TModelState freshRunState(const AnalysisInputs &inputs, bool readSpacing)
{
    // "Ligar" pressed on a window just created: a zero state with the
    // check-day snapshot armed, as Simulation::FormCreate and Button1Click leave it.
    TModelState state;
    state.NPending = 1;

    // The first tick reads the inputs, works out the reaction factor and sets
    // the chart's ranges, in that order, before any head. With the inputs
    // fixed, a later tick fails on reading or on the ranges only if this one does.
    try {
        readInputsAsFirstTick(inputs.texts, inputs.decimalSeparator, state,
                              readSpacing ? std::nullopt
                                          : std::optional<double>(spacingTyped(smallestCentimetresFor(inputs.conventions))),
                              inputs.conventions);
    } catch (const InputError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what(), failure.input());
    } catch (const ModelError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what());
    } catch (const ChartError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what());
    }
    return state;
}

bool skipDrainedTicks(TModelState &s, bool rain, std::int64_t &ticks, std::int64_t stopTick)
{
    // Nothing but the time changes, so the bound holds for every skipped tick.
    const double quietEnd = quietUntil(s, rain);
    double started = s.t;  // the time the last skipped tick started at
    std::int64_t tick = ticks;
    // The tick's own addition, one per tick, so the time rounds exactly as it
    // does ticking through.
    while (tick < stopTick && s.t <= quietEnd) {
        started = s.t;
        advanceTime(s);
        ++tick;
    }
    // Rain pushes the interval one day ahead of each tick's start.
    if (rain && tick > ticks)
        s.TR = storeDouble(started + kRainIntervalLead);
    ticks = tick;
    return s.t <= quietEnd;
}

std::int64_t smallestCentimetresFor(const ModelConventions &conventions)
{
    std::int64_t centimetres = 25;
    if (!conventions.drainRadius || !(*conventions.drainRadius > 0))
        return centimetres;
    // The first spacing at which Moody's second branch is positive, tested
    // exactly as the tick works it out.
    const long double radius = *conventions.drainRadius;
    const long double threshold = std::exp(1.15L) * radius * 100.0L;
    if (threshold > 1e12L)
        return std::numeric_limits<std::int64_t>::max();
    centimetres = std::max<std::int64_t>(centimetres, static_cast<std::int64_t>(threshold) - 1);
    while (!(std::log(spacingTyped(centimetres) / radius) - 1.15L > 0.0L))
        ++centimetres;
    return centimetres;
}

double spacingTyped(std::int64_t centimetres)
{
    std::string text = std::to_string(centimetres / 100);
    text += '.';
    const std::int64_t cents = centimetres % 100;
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return storeDouble(parseFloat(text, "."));
}

std::optional<Message> neverSettles(const TModelState &fresh, bool rain, const ModelConventions &conventions)
{
    if (rain || conventions.meanFlowDepth != MeanFlowDepth::DepthOnly)
        return std::nullopt;
    TModelState probe = fresh;
    try {
        updateReactionFactor(probe, conventions);
    } catch (const ModelError &) {
        return std::nullopt;  // the run fails on its first tick, and says why
    }
    if (probe.alpha == 0)
        return constantDepthNeverDrains();
    if (conventions.decay != HeadDecay::SingleTerm || !(probe.alpha > 0))
        return std::nullopt;
    // An interval ends on the first tick whose time has passed TR, within
    // a tick of it (two, to allow for the time's rounding).
    const long double share = std::log(kGloverFactor);
    if (static_cast<long double>(probe.alpha) * (fresh.TR + 2 * kTickDays) <= share)
        return constantDepthNeverSettles();
    return std::nullopt;
}

CycleRunResult runCycles(const TModelState &fresh, bool rain, const ModelConventions &conventions,
                         const CycleRunGoal &goal, const AnalysisLimits &limits, const CancelCheck &cancel)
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
    // The fall has drained to 0 for good: its ticks up to the next recharge or
    // snapshot are skipped, the time alone advanced.
    bool drained = false;

    try {
        for (;;) {
            if (result.ticks % kCancelPollTicks == 0 && cancel && cancel())
                throw AnalysisCancelled();
            // Skipped ticks count like any other: the cap stops the same run
            // at the same tick, whether its ticks were skipped or not.
            if (result.ticks >= limits.maxTicks) {
                if (rain)
                    throw TickCapReached(checkDayNotReached(limits.maxTicks), false);
                // Still in the first interval with its head drained to 0:
                // nothing was left to settle, only the interval to end.
                throw TickCapReached(notConvergedInTicks(limits.maxTicks), !hooks.intervalEnded && s.ht == 0);
            }

            if (drained) {
                // Up to the next question to the caller: whether to go on, or the cap.
                const std::int64_t nextPoll = (result.ticks / kCancelPollTicks + 1) * kCancelPollTicks;
                drained = skipDrainedTicks(s, rain, result.ticks, std::min(nextPoll, limits.maxTicks));
                continue;
            }

            // One tick without its curves and texts. The tick re-reads TR's
            // text every time, which rain has overwritten in the state.
            s.TR = fresh.TR;
            updateReactionFactor(s, conventions);
            const double head = fallingHead(s, conventions);
            profileEdge.checkFits(head);
            s.ht = head;
            // The discharge at this head belongs to the cycle it ends or
            // continues; the recharge below begins the next one.
            if (goal.trackDischarge && !cycles.empty())
                noteDischarge(cycles.back(), s, conventions);
            hooks.begunThisTick = 0;
            hooks.checkDayThisTick = false;
            hooks.intervalEndedThisTick = false;
            rechargeAndSnapshots(s, rain, !rain, hooks);
            advanceTime(s);
            ++result.ticks;
            drained = hooks.begunThisTick == 0 && !hooks.intervalEndedThisTick && drainedForGood(s, conventions);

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
    } catch (const InputError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what(), failure.input());
    } catch (const ModelError &failure) {
        throw AnalysisError(AnalysisError::Kind::Input, failure.what());
    }
}

}  // namespace vadorim
