// SPDX-License-Identifier: GPL-3.0-or-later
// One axis of the chart: a fixed range whose two ends check each other.
// Setting an end that would make the range inverted is refused with the message
// the user sees; while the chart is being loaded the checks are off.
#pragma once

#include "ChangeTracker.h"

class TChart;

class TChartAxis {
public:
    TChartAxis(const TChart &owner, ChangeTracker &tracker, double minimum, double maximum);

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }

    // Throws ChartError "Axis Minimum Value must be <= Maximum" when above the maximum.
    void setMinimum(double value);
    // Throws ChartError "Axis Maximum Value must be >= Minimum" when below the minimum.
    void setMaximum(double value);

    // Bumped on every change, so a view can tell what it has not drawn yet.
    unsigned revision() const { return revision_; }

private:
    void changed();

    const TChart &owner_;
    ChangeTracker &tracker_;
    double minimum_;
    double maximum_;
    unsigned revision_ = 0;
};
