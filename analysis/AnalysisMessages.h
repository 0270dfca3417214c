// The analysis's own words, in Portuguese like the rest of the program, kept
// together so that every front end shows the same text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vadorim {

// The heads had not settled within the cycle cap: "... em 10000 ciclos".
std::string notConvergedInCyclesMessage(std::int32_t cycles);
// Irrigation: the heads had not settled within the tick cap.
std::string notConvergedInTicksMessage(std::int64_t ticks);
// Rain: the check-day had not come within the tick cap.
std::string checkDayNotReachedMessage(std::int64_t ticks);

// Irrigation with a check-day that never comes, N and TR as typed:
// "O dia N (3) nunca chega: a irrigação vem antes (TR = 2)".
std::string checkDayNeverComesMessage(std::string_view checkDayText, std::string_view intervalText);

// What the spacing finder says when there is no boundary to find.
inline constexpr std::string_view kLargestSpacingMeetsMessage =
    "Mesmo o espaçamento de 100000 m atende ao critério";
inline constexpr std::string_view kSmallestSpacingFailsMessage =
    "Nem o espaçamento de 0,25 m atende ao critério";

}  // namespace vadorim
