// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SteppedAxis.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSpareShare = 1.0 / 20;  // of the range, kept free beyond the furthest value

}  // namespace

// An initial upper end that is not positive, is above kLargestEnd, or is NaN falls back to 1.
SteppedAxis::SteppedAxis(double initialUpper)
    : initialUpper_(initialUpper > 0 && initialUpper <= kLargestEnd ? initialUpper : 1), upper_(initialUpper_)
{
}

bool SteppedAxis::cover(double value)
{
    if (!std::isfinite(value))
        return false;
    const double clamped = std::clamp(value, -kLargestEnd, kLargestEnd);
    bool changed = false;
    // Example: on 0..8 a value of 7.8 exceeds 8 − 0.4 = 7.6, so the upper end doubles to 16. The
    // value is then below 15.2, so growth stops.
    while (clamped > upper_ - kSpareShare * (upper_ - lower_) && upper_ < kLargestEnd) {
        upper_ = std::min(upper_ * 2, kLargestEnd);
        changed = true;
    }
    // The lower end moves only for negative values. From 0 it jumps to −initialUpper, and after
    // that it doubles.
    while (clamped < 0 && clamped < lower_ + kSpareShare * (upper_ - lower_) && lower_ > -kLargestEnd) {
        lower_ = lower_ == 0 ? -initialUpper_ : std::max(lower_ * 2, -kLargestEnd);
        changed = true;
    }
    return changed;
}

void SteppedAxis::reset()
{
    lower_ = 0;
    upper_ = initialUpper_;
}
