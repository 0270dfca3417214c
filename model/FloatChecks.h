// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point faults, checked where they can happen. The model computes in
// the wide format (long double) and stores doubles; these helpers turn the
// faults of that arithmetic into the messages the user reads. Underflow and
// inexact results are silent.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/ModelError.h"

namespace vadorim {

// The wide format is part of what the model computes. Two formats are accepted:
// - x87 extended precision (80 bits, a 64-bit mantissa), as on a PC: the
//   reference, which every figure in the tests was computed with;
// - IEEE binary128 (a 113-bit mantissa), as on WebAssembly.
// Both have the same exponent range, so the same inputs overflow, divide by
// zero or go invalid on the same tick, with the same messages. binary128
// carries more mantissa bits, so the heads stored as doubles can differ in their
// last bits (40 random runs of 3000 ticks: 46 % of the rows differ, by at most
// 1.4e-14 relative). Any other format would change more than that, so the
// build stops.
namespace wide_format {
using Limits = std::numeric_limits<long double>;
inline constexpr bool kIsX87Extended = Limits::digits == 64;
inline constexpr bool kIsBinary128 = Limits::digits == 113;
}  // namespace wide_format

static_assert(wide_format::Limits::radix == 2, "long double must be binary: the model rounds in base 2");
static_assert(wide_format::kIsX87Extended || wide_format::kIsBinary128,
              "long double must be x87 80-bit extended (64-bit mantissa) or IEEE binary128 (113-bit "
              "mantissa): a narrower one, such as a 64-bit long double equal to double, would change every "
              "head the model computes and which runs fail with an overflow");
static_assert(wide_format::Limits::max_exponent == 16384 && wide_format::Limits::min_exponent == -16381,
              "long double must have the 15-bit exponent of x87 extended and binary128: its range decides "
              "which runs end with an overflow or a division by zero, and with which message");
static_assert(wide_format::Limits::has_infinity && wide_format::Limits::has_quiet_NaN,
              "long double must have infinities and NaNs: the checks below recognise faults by them");

// The smallest magnitude that rounds to infinity as a double: DBL_MAX plus half its ulp.
inline constexpr long double kDoubleOverflowThreshold = 0x1.fffffffffffff8p1023L;
// It needs 54 mantissa bits, which both wide formats hold exactly.
static_assert(kDoubleOverflowThreshold - std::numeric_limits<double>::max() == 0x1p970L,
              "the overflow threshold must be exactly DBL_MAX plus half its ulp in the wide format");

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
