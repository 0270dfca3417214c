// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/TChart.h"

#include <string>

#include "chart/ChartError.h"

// Both axes start at 0..0. They keep a reference to tracker_, which is declared before them and so
// is built first.
TChart::TChart()
    : LeftAxis(*this, tracker_, 0.0, 0.0), BottomAxis(*this, tracker_, 0.0, 0.0)
{
}

TChartSeries &TChart::SeriesList(std::size_t index)
{
    if (index >= seriesList_.size())
        throw ChartError("List index out of bounds (" + std::to_string(index) + ")");
    return *seriesList_[index];
}

const TChartSeries &TChart::SeriesList(std::size_t index) const
{
    // The const overload reuses the non-const bounds check. It only reads, so casting away const
    // changes nothing.
    return const_cast<TChart *>(this)->SeriesList(index);
}
