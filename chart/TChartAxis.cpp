// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/TChartAxis.h"

#include "chart/ChartError.h"
#include "chart/SameBits.h"
#include "chart/TChart.h"

void checkAxisMinimum(double value, double maximum)
{
    if (value > maximum)
        throw ChartError(kAxisMinimumMessage);
}

void checkAxisMaximum(double value, double minimum)
{
    if (value < minimum)
        throw ChartError(kAxisMaximumMessage);
}

TChartAxis::TChartAxis(const TChart &owner, ChangeTracker &tracker, double minimum, double maximum)
    : owner_(owner), tracker_(tracker), minimum_(minimum), maximum_(maximum)
{
}

void TChartAxis::setMinimum(double value)
{
    // While loading, the ends may be set in either order. For example, on a 0..0 axis, maximum 20
    // can follow minimum 10 without the inverted-range check refusing it.
    if (!owner_.loading())
        checkAxisMinimum(value, maximum_);
    // An identical value moves neither the revision nor the tracker. Because the comparison is bit
    // for bit, setting −0 over 0 counts as a change.
    if (sameBits(value, minimum_))
        return;
    minimum_ = value;
    changed();
}

void TChartAxis::setMaximum(double value)
{
    if (!owner_.loading())
        checkAxisMaximum(value, minimum_);
    if (sameBits(value, maximum_))
        return;
    maximum_ = value;
    changed();
}

void TChartAxis::changed()
{
    // The revision moves before the tracker notifies its listener, so a view that reacts to the
    // notice sees the new revision.
    ++revision_;
    tracker_.mark();
}
