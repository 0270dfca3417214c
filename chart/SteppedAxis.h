// SPDX-License-Identifier: GPL-3.0-or-later
// An axis range that grows in steps rather than at every tick: an end that no
// longer covers a value doubles its distance from zero until it does, so the
// picture rescales a handful of times over a run and the eye can follow it.
#pragma once

class SteppedAxis {
public:
    // The range to start from: 0 .. `initialUpper` (> 0). The lower end stays
    // at 0 until a value below 0 comes, then grows the same way downwards.
    explicit SteppedAxis(double initialUpper);

    double lower() const { return lower_; }
    double upper() const { return upper_; }

    // Grows the range, if needed, so that `value` lies inside it with a
    // twentieth of the range to spare before the end it approaches. Values
    // beyond kLargestEnd are covered up to it; a value that is not finite is
    // ignored. Returns whether the range changed.
    bool cover(double value);
    // Back to the range it started from.
    void reset();

    // No end goes beyond this: the charts cannot draw ranges near the limits
    // of a double, and nothing is to be seen out there.
    static constexpr double kLargestEnd = 1e200;

private:
    double initialUpper_;
    double lower_ = 0;
    double upper_;
};
