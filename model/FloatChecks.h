// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point faults, checked where they can happen. The model computes in
// the wide format (long double) and stores doubles; these helpers turn the
// faults of that arithmetic into the messages the user reads. Underflow and
// inexact results are silent.
#pragma once

#include <cmath>
#include <cstdint>

#include "ModelError.h"

namespace vadorim {

// The smallest magnitude that rounds to infinity as a double: DBL_MAX plus half its ulp.
inline constexpr long double kDoubleOverflowThreshold = 0x1.fffffffffffff8p1023L;

// Rounds a wide result to the double it is stored as.
inline double storeDouble(long double value)
{
    if (std::isnan(value))
        throw ModelError(kInvalidOperationMessage);
    if (std::fabs(value) >= kDoubleOverflowThreshold)
        throw ModelError(kOverflowMessage);
    return static_cast<double>(value);
}

// numerator / denominator, where a zero denominator is a fault: division by
// zero for a non-zero numerator, an invalid operation for 0/0.
inline long double checkedQuotient(long double numerator, long double denominator)
{
    if (denominator == 0.0L)
        throw ModelError(numerator == 0.0L ? kInvalidOperationMessage : kZeroDivideMessage);
    return numerator / denominator;
}

// e^x, where a result beyond the wide format is an overflow.
inline long double checkedExp(long double x)
{
    const long double result = std::exp(x);
    if (std::isinf(result))
        throw ModelError(kOverflowMessage);
    return result;
}

// Rounds to the nearest integer, ties to even (the default rounding mode, as
// nearbyint uses it; std::round would send ties away from zero). A value
// outside the 64-bit integer range is an invalid operation.
inline std::int64_t roundToInt64(long double value)
{
    const long double rounded = std::nearbyint(value);
    if (!(std::fabs(rounded) < 0x1p63L))
        throw ModelError(kInvalidOperationMessage);
    return static_cast<std::int64_t>(rounded);
}

}  // namespace vadorim
