// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickBatch.h"

#include <algorithm>

namespace vadorim {

bool TickBatch::setTicksPerEvent(int ticks)
{
    if (std::find(kSpeeds.begin(), kSpeeds.end(), ticks) == kSpeeds.end())
        return false;
    ticksPerEvent_ = ticks;
    return true;
}

TickBatch::Outcome TickBatch::run(const std::function<bool()> &tick) const
{
    return run(tick, [] { return false; });
}

TickBatch::Outcome TickBatch::run(const std::function<bool()> &tick, const std::function<bool()> &outOfTime) const
{
    Outcome outcome;
    for (int k = 0; k < ticksPerEvent_; ++k) {
        if (!tick()) {
            outcome.failed = true;
            break;
        }
        ++outcome.ticksRun;
        if (k + 1 < ticksPerEvent_ && outOfTime()) {
            outcome.outOfTime = true;
            break;
        }
    }
    return outcome;
}

}  // namespace vadorim
