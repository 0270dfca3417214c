// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ReferenceCurves.h"

#include "chart/Chart1Layout.h"
#include "chart/TChart.h"

namespace {

ReferenceCurves::Curve copyOfSeries(const TChartSeries &series)
{
    // Reading the spans first works out any pending recipe. The values are then copied into new
    // vectors, so later clears or refills of the live series leave the reference unchanged.
    const auto x = series.XValues();
    const auto y = series.YValues();
    return {{x.begin(), x.end()}, {y.begin(), y.end()}};
}

}  // namespace

ReferenceCurves ReferenceCurves::copyOf(const TChart &chart)
{
    // SeriesList throws ChartError when the chart holds fewer series than these indices.
    return {copyOfSeries(chart.SeriesList(kIntervalSeries)), copyOfSeries(chart.SeriesList(kCheckDaySeries))};
}
