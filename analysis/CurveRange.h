// SPDX-License-Identifier: GPL-3.0-or-later
// The spacings a front end draws the design curve over, chosen from the
// spacing typed into L and the largest spacing that meets the criterion: from
// one round step up to a round spacing at least twice the larger of the two
// (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten), so both lie
// well inside the curve, in 60 to 100 round steps, so its points fall on
// spacings a student would type. Retyping L changes the range only when twice
// it passes the next round spacing, so most edits keep the curve as it is.
#pragma once

#include <optional>

#include "analysis/DesignCurve.h"

namespace vadorim {

// The curve reaches at least this many times the larger spacing.
inline constexpr double kCurveReachFactor = 2;
// The fewest and the most points of a chosen range.
inline constexpr std::int64_t kCurveFewestPoints = 60;
inline constexpr std::int64_t kCurveMostPoints = 100;
// The spacing the range is chosen around when neither spacing is known (L
// does not read, and there is no largest spacing), m: a curve up to 100 m, the
// top of the typical spacings.
inline constexpr double kCurveFallbackSpacing = 50;

// The range around `typedSpacing` and `largestSpacing` (m), each ignored
// unless finite and above 0. The spacing it is chosen around is kept between
// the spacing finder's smallest and half its largest, so the curve never
// reaches past the largest spacing the model takes. Always passes
// checkCurveRange.
DesignCurveRange chooseCurveRange(std::optional<double> typedSpacing, std::optional<double> largestSpacing);

}  // namespace vadorim
