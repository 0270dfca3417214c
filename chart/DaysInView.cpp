// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/DaysInView.h"

#include <algorithm>
#include <cmath>

#include "chart/SteppedAxis.h"

namespace {

constexpr double kLargestEnd = SteppedAxis::kLargestEnd;

}  // namespace

DaysInView::Range DaysInView::sound(Range range)
{
    if (range.lower > range.upper)
        std::swap(range.lower, range.upper);
    range.lower = std::clamp(range.lower, -kLargestEnd, kLargestEnd);
    range.upper = std::clamp(range.upper, -kLargestEnd, kLargestEnd);
    const double middle = range.lower / 2 + range.upper / 2;
    const double narrowest = std::max(kNarrowestDays, kNarrowestShare * std::abs(middle));
    if (range.width() < narrowest) {
        range.lower = middle - narrowest / 2;
        range.upper = middle + narrowest / 2;
    }
    // Widened at an end of the drawable days: shifted back inside.
    if (range.upper > kLargestEnd)
        range = {kLargestEnd - range.width(), kLargestEnd};
    if (range.lower < -kLargestEnd)
        range = {-kLargestEnd, -kLargestEnd + range.width()};
    return range;
}

bool DaysInView::choose(Range range)
{
    if (!std::isfinite(range.lower) || !std::isfinite(range.upper))
        return false;
    chosen_ = sound(range);
    mode_ = Mode::Chosen;
    return true;
}

void DaysInView::startRun()
{
    if (mode_ == Mode::Chosen)
        mode_ = Mode::WholeRun;
}

DaysInView::Range DaysInView::range(const Run &run) const
{
    switch (mode_) {
    case Mode::Chosen:
        return chosen_;
    case Mode::LastCycles:
        return lastCycles(run);
    case Mode::WholeRun:
        break;
    }
    return run.wholeRun;
}

DaysInView::Range DaysInView::lastCycles(const Run &run) const
{
    const double interval = run.interval.value_or(0);
    if (!(interval > 0) || !std::isfinite(interval))
        return run.wholeRun;
    const double today = std::clamp(run.today, 0.0, kLargestEnd);
    const double width = std::clamp(kCycles * interval,
                                    std::max(kNarrowestDays, kNarrowestShare * today), kLargestEnd);
    if (today <= width)
        return {0, width};
    // The right end is the current day rounded up to a whole step, so the
    // range moves on once a step and the newest head is always in view.
    const double step = width * kFollowStep;
    const double upper = std::clamp(std::ceil(today / step) * step, today, kLargestEnd);
    return {upper - width, upper};
}
