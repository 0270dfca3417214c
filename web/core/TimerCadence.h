// SPDX-License-Identifier: GPL-3.0-or-later
// The 10 ms timer's beat on a page. A browser's interval timer comes late
// and does not make up what it missed (every 12–20 ms on a busy machine
// instead of 10), so the run would fall short of 100 ticks a second at 1×.
// The page wakes the core about every 10 ms instead, and this counts the
// timer events that fell due since the timer started: a late wake-up runs
// the events it missed, an early one runs none. After a long pause (a tab
// in the background, a machine that cannot keep up) the missed events are
// dropped rather than run in a burst, as a desktop timer drops them.
#pragma once

#include <optional>

#include "session/TickBatch.h"

namespace vadorim::web {

class TimerCadence {
public:
    // The timer's period, and the most events one wake-up runs: 50 ms of
    // events, about three frames' worth.
    static constexpr double kPeriodMs = TickBatch::kTimerIntervalMs;
    static constexpr int kMostEventsAtOnce = 5;

    // The timer starts (again): the first wake-up runs one event at once.
    void restart() { next_.reset(); }

    // How many events fall due at `nowMs`, counted as run. Times are a steady
    // clock's milliseconds; a reading that is not a number runs nothing, and
    // one that goes back starts the beat over from there.
    int due(double nowMs);

    // The events counted as run could not all run (the wake-up ran out of
    // time): the next ones fall due from `nowMs`, the rest are dropped.
    void dropMissed(double nowMs) { next_ = nowMs + kPeriodMs; }

private:
    std::optional<double> next_;  // when the next event falls due
};

}  // namespace vadorim::web
