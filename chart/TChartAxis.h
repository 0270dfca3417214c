// SPDX-License-Identifier: GPL-3.0-or-later
// One axis of the chart: a fixed range whose two ends check each other.
// Setting an end that would make the range inverted is refused with the message
// the user sees; while the chart is being loaded the checks are off.
#pragma once

#include "chart/ChangeTracker.h"

class TChart;

// The rule both ends of every range keep. Each throws ChartError with the
// user's message when the new end would invert the range:
// "Axis Minimum Value must be <= Maximum" for a minimum above the maximum,
// "Axis Maximum Value must be >= Minimum" for a maximum below the minimum.
void checkAxisMinimum(double value, double maximum);
void checkAxisMaximum(double value, double minimum);

// A range as plain values, under the very rule of the chart's axes: what a
// sequence of settings would do to an axis, worked out without a chart.
class AxisRange {
public:
    AxisRange(double minimum, double maximum) : minimum_(minimum), maximum_(maximum) {}

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }

    void setMinimum(double value)
    {
        checkAxisMinimum(value, maximum_);
        minimum_ = value;
    }
    void setMaximum(double value)
    {
        checkAxisMaximum(value, minimum_);
        maximum_ = value;
    }

private:
    double minimum_;
    double maximum_;
};

class TChartAxis {
public:
    TChartAxis(const TChart &owner, ChangeTracker &tracker, double minimum, double maximum);

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }

    // Throws ChartError (checkAxisMinimum) when above the maximum.
    void setMinimum(double value);
    // Throws ChartError (checkAxisMaximum) when below the minimum.
    void setMaximum(double value);

    // Moves when the range changes, so a view can tell what it has not drawn
    // yet; setting an end to the value it holds moves nothing.
    unsigned revision() const { return revision_; }

private:
    void changed();

    const TChart &owner_;
    ChangeTracker &tracker_;
    double minimum_;
    double maximum_;
    unsigned revision_ = 0;
};
