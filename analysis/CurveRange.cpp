// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/CurveRange.h"

#include <algorithm>
#include <cmath>

namespace vadorim {

namespace {

// The round ends of a curve within one decade, with their steps, in
// thousandths of the decade: 1.2 x 10^k reached in steps of 0.02 x 10^k, 60 of them.
struct RoundReach {
    int reach;
    int step;
};
constexpr RoundReach kRoundReaches[] = {{1000, 10}, {1200, 20}, {1500, 20}, {2000, 25}, {2500, 25},
                                        {3000, 50}, {4000, 50}, {5000, 50}, {6000, 100}, {8000, 100}};
static_assert([] {
    for (const RoundReach &round : kRoundReaches) {
        const int points = round.reach / round.step;
        if (round.reach % round.step != 0 || points < kCurveFewestPoints || points > kCurveMostPoints)
            return false;
    }
    return true;
}());

bool usable(std::optional<double> spacing)
{
    return spacing && std::isfinite(*spacing) && *spacing > 0;
}

// thousandths x 10^decade: exact for the whole numbers a double holds exactly;
// below 1 a division by an exact power of ten, so the double nearest to it.
double inDecade(int thousandths, int decade)
{
    const int exponent = decade - 3;
    double power = 1;
    for (int k = 0; k < std::abs(exponent); ++k)
        power *= 10;
    return exponent >= 0 ? thousandths * power : thousandths / power;
}

}  // namespace

DesignCurveRange chooseCurveRange(std::optional<double> typedSpacing, std::optional<double> largestSpacing)
{
    double around = kCurveFallbackSpacing;
    if (usable(typedSpacing) || usable(largestSpacing))
        around = std::max(usable(typedSpacing) ? *typedSpacing : 0.0, usable(largestSpacing) ? *largestSpacing : 0.0);
    around = std::clamp(around, kSmallestSpacing, kLargestSpacing / kCurveReachFactor);
    const double reach = kCurveReachFactor * around;

    // The first round end at or past the reach, from a decade below the one
    // the logarithm names, in case it rounds up.
    for (int decade = static_cast<int>(std::floor(std::log10(reach))) - 1;; ++decade) {
        for (const RoundReach &round : kRoundReaches) {
            const double last = inDecade(round.reach, decade);
            if (last >= reach) {
                return {inDecade(round.step, decade), last, round.reach / round.step};
            }
        }
    }
}

}  // namespace vadorim
