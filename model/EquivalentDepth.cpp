// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/EquivalentDepth.h"

#include <algorithm>
#include <cmath>

#include "model/Constants.h"

namespace vadorim {

std::optional<long double> moodyEquivalentDepth(long double D, long double L, long double r0)
{
    if (D == 0.0L)
        return 0.0L;
    const long double ratio = D / L;
    long double depth = 0;
    if (ratio <= kMoodyBranchRatio) {
        const long double a = 3.55L - 1.6L * ratio + 2.0L * ratio * ratio;
        depth = D / (1.0L + ratio * (8.0L / kPi * std::log(D / r0) - a));
    } else {
        const long double logTerm = std::log(L / r0) - 1.15L;
        if (!(logTerm > 0.0L))
            return std::nullopt;
        depth = kPi * L / (8.0L * logTerm);
    }
    if (!(depth > 0.0L))
        return std::nullopt;
    return std::min(depth, D);
}

}  // namespace vadorim
