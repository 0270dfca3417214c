// SPDX-License-Identifier: GPL-3.0-or-later
// Whether two numbers are the same bit for bit: a chart's data counts as
// changed unless every bit is as it was (0 and -0 differ, a NaN equals
// itself). memcpy rather than std::bit_cast, which the page's compiler lacks.
#pragma once

#include <cstdint>
#include <cstring>

inline bool sameBits(double a, double b)
{
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::memcpy(&first, &a, sizeof a);
    std::memcpy(&second, &b, sizeof b);
    return first == second;
}
