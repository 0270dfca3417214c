// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceCurves.h"

#include "Chart1Layout.h"
#include "TChart.h"

namespace {

ReferenceCurves::Curve copyOfSeries(const TChartSeries &series)
{
    const auto x = series.XValues();
    const auto y = series.YValues();
    return {{x.begin(), x.end()}, {y.begin(), y.end()}};
}

}  // namespace

ReferenceCurves ReferenceCurves::copyOf(const TChart &chart)
{
    return {copyOfSeries(chart.SeriesList(kIntervalSeries)), copyOfSeries(chart.SeriesList(kCheckDaySeries))};
}
