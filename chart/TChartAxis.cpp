// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartAxis.h"

#include "ChartError.h"
#include "TChart.h"

TChartAxis::TChartAxis(const TChart &owner, ChangeTracker &tracker, double minimum, double maximum)
    : owner_(owner), tracker_(tracker), minimum_(minimum), maximum_(maximum)
{
}

void TChartAxis::setMinimum(double value)
{
    if (!owner_.loading() && value > maximum_)
        throw ChartError("Axis Minimum Value must be <= Maximum");
    minimum_ = value;
    changed();
}

void TChartAxis::setMaximum(double value)
{
    if (!owner_.loading() && value < minimum_)
        throw ChartError("Axis Maximum Value must be >= Minimum");
    maximum_ = value;
    changed();
}

void TChartAxis::changed()
{
    ++revision_;
    tracker_.mark();
}
