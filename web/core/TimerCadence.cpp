// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/TimerCadence.h"

#include <cmath>

namespace vadorim::web {

int TimerCadence::due(double nowMs)
{
    if (!next_) {
        next_ = nowMs + kPeriodMs;
        return 1;
    }
    if (std::isnan(nowMs))
        return 0;
    if (nowMs < *next_ - kPeriodMs) {
        // The clock went back: the beat starts over from this reading.
        dropMissed(nowMs);
        return 0;
    }
    if (nowMs < *next_)
        return 0;
    const double behind = std::floor((nowMs - *next_) / kPeriodMs);
    if (behind >= kMostEventsAtOnce) {
        dropMissed(nowMs);
        return kMostEventsAtOnce;
    }
    const int events = 1 + static_cast<int>(behind);
    *next_ += events * kPeriodMs;
    return events;
}

}  // namespace vadorim::web
