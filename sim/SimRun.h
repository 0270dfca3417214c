// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the simulation without a window: the run session the window
// drives, driven the same way at one tick per timer event, with the scheduled
// actions done between ticks and every tick handed to the CSV rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/RunSession.h"
#include "chart/TChart.h"

namespace vadorim {

class CsvOutput;
struct ScheduledAction;
struct SimOptions;

// The tick that failed and the message the window would show, without its period.
struct TickFailure {
    std::int64_t tick = 0;
    std::string message;
};

class SimRun {
public:
    // Opens the window as it opens, types the inputs, checks the mode, presses "Ligar".
    SimRun(const SimOptions &options, const std::string &decimalSeparator);
    SimRun(const SimRun &) = delete;
    SimRun &operator=(const SimRun &) = delete;

    // Runs every tick, writing the rows asked for; stops at the first tick that fails.
    std::optional<TickFailure> run(CsvOutput &rows);

    const TChart &chart() const { return session_.chart(); }

private:
    // What the window would show, kept for the rows.
    struct Shown : SessionView {
        std::string time;
        std::string count;
        bool irrigationControls = true;
        std::string failure;  // the last tick's, when it failed

        void showTime(std::string_view text) override { time.assign(text); }
        void showCount(std::string_view text) override { count.assign(text); }
        void showIrrigationControls(bool visible) override { irrigationControls = visible; }
        void showIrrigationChecked() override {}
        void setTimerRunning(bool) override {}
        // Failures end the run with their message; there is nobody to show a box to.
        void showReport(const std::string &) override {}
        void tickDone(bool succeeded, const std::string &message) override
        {
            if (!succeeded)
                failure = message;
        }
    };

    void apply(const ScheduledAction &action);

    const SimOptions &options_;
    Shown shown_;
    RunSession session_;
};

}  // namespace vadorim
