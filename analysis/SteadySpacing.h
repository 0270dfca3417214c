// SPDX-License-Identifier: GPL-3.0-or-later
// Hooghoudt's steady-state drain spacing for the same criterion as the
// transient answer: the largest spacing at which a steady recharge, each
// interval's R spread over its TR days, holds the water table at mid-spacing
// at or below the roots, P/3 above the drains. It solves
//   L^2 = (8 K d' h + 4 K h^2) / q
// with q = R/TR, h = P/3 and d' Moody's equivalent depth at L (EquivalentDepth.h).
// With the drains on the barrier (D = 0) it is the ellipse equation,
// L^2 = 4 K h^2 / q. A steady head has no check-day, so the two answers
// answer slightly different questions. Plain C++.
#pragma once

#include <optional>

#include "analysis/Analysis.h"

namespace vadorim {

struct SteadySpacing {
    enum class Outcome {
        Found,         // spacing holds the largest one that meets it
        LargestMeets,  // even 100000 m meets it
        SmallestFails, // not even the smallest spacing searched meets it
        None,          // no steady spacing for these inputs: `why` says why
    };
    Outcome outcome = Outcome::None;
    // Metres, rounded down to the centimetre, as the transient answer is.
    std::optional<double> spacing;
    // The drain radius d' was worked out with: the conventions' own, or
    // kDefaultDrainRadius when they take D as typed, m.
    double drainRadius = kDefaultDrainRadius;
    // d' at the spacing found, m.
    std::optional<double> equivalentDepth;
    std::optional<Message> why;
};

// Reads the inputs as the spacing finder does (L is not read) and throws
// AnalysisError where it would. In rain mode, or with a recharge rate, a root
// depth or a conductivity not above 0, there is no steady spacing, and the
// answer says so.
SteadySpacing findSteadySpacing(const AnalysisInputs &inputs);

// The steady head at mid-spacing that spacing L holds, m: the positive root
// of 4 K h^2 + 8 K d' h - q L^2 = 0. For tests and the guide.
long double steadyHead(long double K, long double q, long double equivalentDepth, long double L);

}  // namespace vadorim
