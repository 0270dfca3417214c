// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis's own messages, as data: the Portuguese text with %1 and %2 for
// the values, and the values. Every front end words them from these, in the
// user's language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Message.h"

namespace vadorim {

// The heads had not settled within the cycle cap: "... em 10000 ciclos".
Message notConvergedInCycles(std::int32_t cycles);
// Irrigation: the heads had not settled within the tick cap.
Message notConvergedInTicks(std::int64_t ticks);
// Rain: the check-day had not come within the tick cap.
Message checkDayNotReached(std::int64_t ticks);
// Irrigation: the first interval, TR as typed, was still running at the tick
// cap, its head long since drained to 0: one interval is longer than the cap.
Message intervalBeyondTickCap(std::string_view intervalText, std::int64_t ticks);
// Irrigation: one evaluation of the spacing finder, at the spacing written as
// it would be typed, reached the tick cap before its heads settled.
Message spacingSearchNotConverged(std::int64_t ticks, std::string_view spacingText);
// Irrigation with a check-day that never comes, N and TR as typed:
// "O dia N (3) nunca chega: a irrigação vem antes (TR = 2)".
Message checkDayNeverComes(std::string_view checkDayText, std::string_view intervalText);

// Irrigation with a mean flow depth that does not follow the heads: the
// reaction factor is 0 (Deq = D = 0), or the single term keeps the heads
// growing from cycle to cycle (alpha TR <= ln 1.16).
Message constantDepthNeverDrains();
Message constantDepthNeverSettles();

// An input that describes no field: "mi deve ser maior que 0" (a conductivity,
// porosity, recharge, drain depth, spacing or interval of 0 or less), or "D
// não pode ser negativo" (a depth to the barrier or a check-day below 0).
Message mustBeAboveZero(std::string_view inputName);
Message mustNotBeNegative(std::string_view inputName);

// What the spacing finder says when there is no boundary to find.
Message largestSpacingMeets();
Message smallestSpacingFails();
// Hooghoudt's spacing: not even the smallest spacing searched holds the steady head at the roots.
Message smallestSteadySpacingFails();

// The same, as the source language reads them.
inline std::string notConvergedInCyclesMessage(std::int32_t cycles) { return notConvergedInCycles(cycles).filled(); }
inline std::string notConvergedInTicksMessage(std::int64_t ticks) { return notConvergedInTicks(ticks).filled(); }
inline std::string checkDayNotReachedMessage(std::int64_t ticks) { return checkDayNotReached(ticks).filled(); }
inline std::string intervalBeyondTickCapMessage(std::string_view intervalText, std::int64_t ticks)
{
    return intervalBeyondTickCap(intervalText, ticks).filled();
}
inline std::string spacingSearchNotConvergedMessage(std::int64_t ticks, std::string_view spacingText)
{
    return spacingSearchNotConverged(ticks, spacingText).filled();
}
inline std::string checkDayNeverComesMessage(std::string_view checkDayText, std::string_view intervalText)
{
    return checkDayNeverComes(checkDayText, intervalText).filled();
}

}  // namespace vadorim
