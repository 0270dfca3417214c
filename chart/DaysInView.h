// SPDX-License-Identifier: GPL-3.0-or-later
// Which days the head over time shows along its time axis: the whole run (the
// axis that doubles as the run goes on), the last cycles (five irrigation
// intervals ending at the run's current day, following the run), or a range
// the user chose by zooming or dragging, which stays where it was put while
// the run goes on. Plain data: a front end draws range() and hands the ranges
// the user's gestures make to choose().
#pragma once

#include <optional>

class DaysInView {
public:
    enum class Mode { WholeRun, LastCycles, Chosen };

    struct Range {
        double lower = 0;  // days
        double upper = 0;  // days
        double width() const { return upper - lower; }
        friend bool operator==(const Range &, const Range &) = default;
    };

    // What the range on show depends on besides the mode.
    struct Run {
        Range wholeRun;                  // the whole run's axis
        double today = 0;                // the day of the run's last tick
        std::optional<double> interval;  // the irrigation interval TR, days; none in rain mode
    };

    static constexpr int kCycles = 5;
    // The last cycles move on in steps of this share of their width, not at
    // every tick: the picture holds still between steps, and a view redraws
    // its axes once a step rather than a hundred times a second.
    static constexpr double kFollowStep = 1.0 / 50;
    // No range on show is narrower than this, in days (ten ticks), nor than
    // this share of its distance from day 0, where a double can no longer
    // tell its pixels apart.
    static constexpr double kNarrowestDays = 0.1;
    static constexpr double kNarrowestShare = 1e-9;

    Mode mode() const { return mode_; }
    void showWholeRun() { mode_ = Mode::WholeRun; }
    void showLastCycles() { mode_ = Mode::LastCycles; }
    // The user zoomed or dragged the axis to `range`: it is kept, made sound
    // (see sound()), whatever the run does. A range with an end that is not
    // finite is refused and false returned.
    bool choose(Range range);
    // A new run: a range chosen for the old one shows nothing of the new one,
    // so the whole run comes back; the last cycles stay followed.
    void startRun();

    // The days on show for `run`. The last cycles are the kCycles intervals
    // before the current day, or the first kCycles while the run is younger
    // than that; without a usable interval (rain mode, a TR that is not
    // positive) they are the whole run.
    Range range(const Run &run) const;

    // `range` with its ends in order, no narrower than the narrowest above
    // (widened about its middle) and inside the ends a chart can draw.
    static Range sound(Range range);

private:
    Range lastCycles(const Run &run) const;

    Mode mode_ = Mode::WholeRun;
    Range chosen_;
};
