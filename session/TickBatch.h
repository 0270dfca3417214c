// SPDX-License-Identifier: GPL-3.0-or-later
// How many ticks one timer event runs ("Velocidade"): the timer keeps its 10 ms
// period, and each of its events runs a batch of ticks before the window
// repaints once. A failing tick ends its batch, so a failure is met, and
// reported, once per event at most, exactly as at one tick per event.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace vadorim {

class TickBatch {
public:
    // The speeds offered, in ticks per timer event; the first is the default.
    static constexpr std::array<int, 7> kSpeeds = {1, 2, 5, 10, 20, 50, 100};
    // The timer's period, on the desktop and on the page.
    static constexpr int kTimerIntervalMs = 10;

    // A speed as the speed box lists it, "100×", or "100× (37×)" for the one
    // chosen while the run reaches only `reached` ticks per event (when > 0).
    static std::string speedText(int ticks, int reached = 0);

    int ticksPerEvent() const { return ticksPerEvent_; }
    // Takes one of kSpeeds; anything else is refused and false returned.
    bool setTicksPerEvent(int ticks);

    // What one timer event did.
    struct Outcome {
        int ticksRun = 0;        // ticks that went through
        bool failed = false;     // the batch ended at a failing tick
        bool outOfTime = false;  // the batch ended at its time budget
    };
    // Runs the batch: `tick` runs one tick and returns whether it went
    // through; the first one that did not ends the batch.
    Outcome run(const std::function<bool()> &tick) const;
    // The same, but after each tick `outOfTime` is asked whether the event has
    // used its time: if so the batch stops there, short of its ticks, and the
    // next event carries on. The first tick always runs.
    Outcome run(const std::function<bool()> &tick, const std::function<bool()> &outOfTime) const;

private:
    int ticksPerEvent_ = kSpeeds[0];
};

}  // namespace vadorim
