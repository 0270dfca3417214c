// SPDX-License-Identifier: GPL-3.0-or-later
// The model's fixed numbers, each with its unit. They are long double because
// every expression of the model is evaluated in the wide format and only its
// result is rounded to a double when stored.
#pragma once

#include <cstdint>

namespace vadorim {

// Sampling across the spacing.
inline constexpr long double kGridStep = 0.25L;           // m between two curve points

// Glover–Dumm drainage.
inline constexpr long double kPiSquared = 9.869604401089358619L;  // numerator factor of alpha
inline constexpr long double kGloverFactor = 1.16L;       // mid-spacing head per unit of h0
inline constexpr long double kHalf = 2.0L;                // (h0 + ht) / 2: mean head for Deq
inline constexpr long double kQuarter = 4.0L;             // (h0 + ht) / 4: half the mean head, as course notes take it
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;  // drain discharge, equivalent depth

// Unit conversions.
inline constexpr long double kPercent = 100.0L;           // % -> fraction (porosity mi)
inline constexpr long double kMillimetresPerMetre = 1000.0L;  // mm -> m (recharge R)

// Time.
inline constexpr long double kTickDays = 0.01L;           // days simulated per tick
inline constexpr long double kRainIntervalLead = 1.0L;    // rain mode: TR is kept this many days ahead of t

// Curve shapes.
inline constexpr long double kParabolaFactor = 4.0L;      // y = 4 h (x/L - (x/L)^2)
inline constexpr long double kRootZoneDivisor = 3.0L;     // root-zone line at P / 3, m

// Largest number of grid steps one curve may take: 400000 steps of 0.25 m,
// a spacing of 100000 m. Past it one tick would add hundreds of millions of points.
inline constexpr std::int64_t kMaxStepCount = 400000;

// Default spacing where the drains are placed when the window opens, m.
inline constexpr double kDefaultSpacing = 38.0;

}  // namespace vadorim
