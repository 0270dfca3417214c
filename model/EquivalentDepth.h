// SPDX-License-Identifier: GPL-3.0-or-later
// Hooghoudt's equivalent depth d': the depth of the layer below the drains
// that a flow converging on a drain of radius r0 behaves as if it had, by
// Moody's formulas (as the USBR Drainage Manual gives them), with D the depth
// to the impermeable layer and L the spacing, all in metres:
//   D/L <= 0.3: d' = D / (1 + (D/L) ((8/pi) ln(D/r0) - a)), a = 3.55 - 1.6 (D/L) + 2 (D/L)^2
//   D/L >  0.3: d' = pi L / (8 (ln(L/r0) - 1.15))
// and never more than D. Some manuals fix a at 3.4; the varying a keeps the
// jump between the two branches at D/L = 0.3 small.
#pragma once

#include <optional>

namespace vadorim {

// D/L above which the second branch applies.
inline constexpr long double kMoodyBranchRatio = 0.3L;

// d' for D >= 0, L > 0 and 0 < r0 < D (any r0 > 0 when D = 0, which gives 0).
// Empty where the second branch has no positive value: L <= e^1.15 r0.
std::optional<long double> moodyEquivalentDepth(long double D, long double L, long double r0);

}  // namespace vadorim
