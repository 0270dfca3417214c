// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/FieldPicture.h"

#include <cstddef>

#include "chart/Chart1Layout.h"
#include "chart/TChart.h"

FieldPicture fieldPicture(const TChart &chart)
{
    FieldPicture field;
    field.left = chart.BottomAxis.Minimum();
    field.right = chart.BottomAxis.Maximum();
    field.surface = chart.LeftAxis.Maximum();
    field.barrier = chart.LeftAxis.Minimum();

    const TChartSeries &roots = chart.SeriesList(kRootZoneSeries);
    if (roots.Count() > 0)
        field.rootLine = roots.YValues()[0];

    const TChartSeries &drains = chart.SeriesList(kDrainSeries);
    for (std::size_t k = 0; k < drains.Count(); ++k)
        field.drains.push_back({drains.XValues()[k], drains.YValues()[k]});

    // The live table's points run in ascending x; the water pools from the
    // first that stands above the surface to the last.
    const TChartSeries &live = chart.SeriesList(kLiveSeries);
    const auto x = live.XValues();
    const auto y = live.YValues();
    for (std::size_t k = 0; k < y.size(); ++k) {
        if (!(y[k] > field.surface))
            continue;
        if (!field.pooled)
            field.pooled = FieldPicture::Span{x[k], x[k]};
        field.pooled->to = x[k];
    }
    return field;
}
