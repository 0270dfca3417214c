// SPDX-License-Identifier: GPL-3.0-or-later
// The three answers: the settled heads and their verdict, and the largest
// spacing that meets the criterion. Each asks CycleRun for the heads.

#include "analysis/Analysis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/AnalysisMessages.h"
#include "analysis/CycleRun.h"
#include "model/FloatChecks.h"
#include "model/ModelError.h"
#include "model/NumberText.h"
#include "model/TickSteps.h"

namespace vadorim {

namespace {

// The root-zone line, P / 3, exactly as the chart draws it.
double rootZoneOf(const TModelState &s)
{
    return storeDouble(s.P / kRootZoneDivisor);
}

// Whether any of the settled heads stands at or above the soil surface.
bool reachesSurface(const Equilibrium &found)
{
    const auto reaches = [&found](std::optional<double> head) { return head && *head >= found.soilSurface; };
    return reaches(found.h0) || reaches(found.hBefore) || reaches(found.hCheckDay);
}

// A spacing of `centimetres` written in metres with two decimals, as a user
// would type it.
std::string spacingText(std::int64_t centimetres, std::string_view decimalSeparator)
{
    std::string text = std::to_string(centimetres / 100);
    text += decimalSeparator;
    const std::int64_t cents = centimetres % 100;
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

// An input's text as it reads: without the spaces the reading skips around it.
std::string_view readText(const AnalysisInputs &inputs, FormControls::Input input)
{
    std::string_view text = inputs.texts[static_cast<std::size_t>(input)];
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    return text;
}

// The tick cap as the settled heads meet it: a first interval longer than the
// cap is named by its TR; otherwise the cap's own message stands.
AnalysisError tickCapFailure(const TickCapReached &cap, const AnalysisInputs &inputs, const AnalysisLimits &limits)
{
    if (cap.intervalBeyondCap()) {
        return AnalysisError(AnalysisError::Kind::NotConverged,
                             intervalBeyondTickCap(readText(inputs, FormControls::Input::TR), limits.maxTicks));
    }
    return cap;
}

}  // namespace

Equilibrium findEquilibrium(const AnalysisInputs &inputs, const CancelCheck &cancel)
{
    return findEquilibriumWithin(inputs, AnalysisLimits{}, cancel);
}

Equilibrium findEquilibriumWithin(const AnalysisInputs &inputs, const AnalysisLimits &limits,
                                  const CancelCheck &cancel)
{
    checkFieldCanExist(inputs, true);
    const TModelState fresh = freshRunState(inputs, true);
    if (const std::optional<Message> why = neverSettles(fresh, inputs.rain, inputs.conventions))
        throw AnalysisError(AnalysisError::Kind::NotConverged, *why);
    CycleRunGoal goal;
    goal.trackDischarge = inputs.withSteadyState;
    CycleRunResult run;
    try {
        run = runCycles(fresh, inputs.rain, inputs.conventions, goal, limits, cancel);
    } catch (const TickCapReached &cap) {
        throw tickCapFailure(cap, inputs, limits);
    }
    const CycleHeads &settled = run.cycles[*run.settled];

    Equilibrium result;
    result.rain = inputs.rain;
    result.h0 = settled.h0;
    result.hCheckDay = settled.hCheckDay;
    result.rootZone = rootZoneOf(fresh);
    if (result.hCheckDay)
        result.meets = *result.hCheckDay <= result.rootZone;
    result.soilSurface = fresh.P;
    result.waterlogged = reachesSurface(result);
    result.maxDischarge = settled.maxDischarge;
    result.depthBelowDrains = storeDouble(depthBelowDrains(fresh, inputs.conventions));
    if (!inputs.rain) {
        result.hBefore = settled.hBefore;
        for (std::size_t k = 0; k < run.cycles.size(); ++k) {
            if (std::fabs(run.cycles[k].h0 - settled.h0) <= kNearSettled) {
                result.cyclesTo1mm = static_cast<std::int32_t>(k + 1);
                break;
            }
        }
    }
    result.cycles = static_cast<std::int32_t>(*run.settled + 1);
    result.ticks = run.ticks;
    return result;
}

SpacingLimit findLargestSpacing(const AnalysisInputs &inputs, const CancelCheck &cancel)
{
    return findLargestSpacingWithin(inputs, AnalysisLimits{}, cancel);
}

SpacingLimit findLargestSpacingWithin(const AnalysisInputs &inputs, const AnalysisLimits &limits,
                                      const CancelCheck &cancel)
{
    checkFieldCanExist(inputs, false);
    const TModelState fresh = freshRunState(inputs, false);
    const double rootZone = rootZoneOf(fresh);
    CycleRunGoal goal;
    goal.stopAbove = rootZone;
    goal.stopWhenCheckDayNeverComes = true;

    // Whether the spacing typed as `centimetres` meets the criterion once settled.
    bool checkDayNeverComes = false;
    const auto meets = [&](std::int64_t centimetres) {
        TModelState start = fresh;
        try {
            storeSpacing(start, spacingTyped(centimetres));
        } catch (const ModelError &failure) {
            throw AnalysisError(AnalysisError::Kind::Input, failure.what(), FormControls::Input::L);
        }
        if (neverSettles(start, inputs.rain, inputs.conventions))
            return false;  // the heads grow for ever, past any root zone
        CycleRunResult run;
        try {
            run = runCycles(start, inputs.rain, inputs.conventions, goal, limits, cancel);
        } catch (const TickCapReached &cap) {
            // A rain's check-day or an interval beyond the cap is beyond it at every spacing.
            if (inputs.rain || cap.intervalBeyondCap())
                throw tickCapFailure(cap, inputs, limits);
            throw AnalysisError(AnalysisError::Kind::NotConverged,
                                spacingSearchNotConverged(limits.maxTicks,
                                                          spacingText(centimetres, inputs.decimalSeparator)));
        }
        if (run.checkDayNeverComes) {
            checkDayNeverComes = true;
            return false;
        }
        if (run.roseAboveLimit)
            return false;
        return *run.cycles[*run.settled].hCheckDay <= rootZone;
    };

    SpacingLimit result;
    const std::int64_t smallest = smallestCentimetresFor(inputs.conventions);
    if (smallest >= kLargestCentimetres || !meets(smallest)) {
        result.outcome = checkDayNeverComes ? SpacingLimit::Outcome::CheckDayNeverComes
                                            : SpacingLimit::Outcome::SmallestFails;
        return result;
    }
    if (meets(kLargestCentimetres)) {
        result.outcome = SpacingLimit::Outcome::LargestMeets;
        result.spacing = spacingTyped(kLargestCentimetres);
        return result;
    }
    // The smaller end meets, the larger one does not, down to one centimetre.
    result.outcome = SpacingLimit::Outcome::Found;
    result.spacing = spacingTyped(largestMeetingCentimetre(smallest, kLargestCentimetres, meets));
    return result;
}

}  // namespace vadorim
