// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/TickBatch.h"

#include <algorithm>

namespace vadorim {

std::string TickBatch::speedText(int ticks, int reached)
{
    std::string text = std::to_string(ticks) + "×";
    if (reached > 0)
        text += " (" + std::to_string(reached) + "×)";
    return text;
}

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
