// SPDX-License-Identifier: GPL-3.0-or-later
// The three answers: the settled heads and their verdict, and the largest
// spacing that meets the criterion. Each asks CycleRun for the heads.

#include "Analysis.h"

#include <cmath>
#include <string>

#include "CycleRun.h"
#include "FloatChecks.h"
#include "ModelError.h"
#include "NumberText.h"
#include "TickSteps.h"

namespace vadorim {

namespace {

// The root-zone line, P / 3, exactly as the chart draws it.
double rootZoneOf(const TModelState &s)
{
    return storeDouble(s.P / kRootZoneDivisor);
}

// The double that a spacing of `centimetres` reads to when typed in metres
// with two decimals, so that typing the answer gives the very spacing tested.
double spacingTyped(std::int64_t centimetres)
{
    std::string text = std::to_string(centimetres / 100) + '.';
    const std::int64_t cents = centimetres % 100;
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return storeDouble(parseFloat(text, "."));
}

constexpr std::int64_t kSmallestCentimetres = 25;
constexpr std::int64_t kLargestCentimetres = 10000000;

}  // namespace

Equilibrium findEquilibrium(const AnalysisInputs &inputs, const CancelCheck &cancel)
{
    return findEquilibriumWithin(inputs, AnalysisLimits{}, cancel);
}

Equilibrium findEquilibriumWithin(const AnalysisInputs &inputs, const AnalysisLimits &limits,
                                  const CancelCheck &cancel)
{
    const TModelState fresh = freshRunState(inputs, true);
    const CycleRunResult run = runCycles(fresh, inputs.rain, CycleRunGoal{}, limits, cancel);
    const CycleHeads &settled = run.cycles[*run.settled];

    Equilibrium result;
    result.rain = inputs.rain;
    result.h0 = settled.h0;
    result.hCheckDay = settled.hCheckDay;
    result.rootZone = rootZoneOf(fresh);
    if (result.hCheckDay)
        result.meets = *result.hCheckDay <= result.rootZone;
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
        const CycleRunResult run = runCycles(start, inputs.rain, goal, limits, cancel);
        if (run.checkDayNeverComes) {
            checkDayNeverComes = true;
            return false;
        }
        if (run.roseAboveLimit)
            return false;
        return *run.cycles[*run.settled].hCheckDay <= rootZone;
    };

    SpacingLimit result;
    if (!meets(kSmallestCentimetres)) {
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
    std::int64_t meeting = kSmallestCentimetres;
    std::int64_t failing = kLargestCentimetres;
    while (failing - meeting > 1) {
        const std::int64_t middle = meeting + (failing - meeting) / 2;
        (meets(middle) ? meeting : failing) = middle;
    }
    result.outcome = SpacingLimit::Outcome::Found;
    result.spacing = spacingTyped(meeting);
    return result;
}

}  // namespace vadorim
