// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the chart's points and axis ranges as CSV records, series by series
// in list order, titles quoted when they need it.

#include "sim/ChartCsv.h"

#include "csv/CsvOutput.h"
#include "chart/TChart.h"

namespace vadorim {

namespace {

void writeAxis(CsvOutput &out, const char *name, const TChartAxis &axis)
{
    out.plain("axis");
    out.plain(name);
    out.number(axis.Minimum());
    out.number(axis.Maximum());
    out.endRecord();
}

}  // namespace

void writeChartCsv(CsvOutput &out, const TChart &chart)
{
    for (std::size_t index = 0; index < chart.SeriesCount(); ++index) {
        const TChartSeries &series = chart.SeriesList(index);
        const auto x = series.XValues();
        const auto y = series.YValues();
        for (std::size_t point = 0; point < series.Count(); ++point) {
            out.plain("series");
            out.integer(static_cast<std::int64_t>(index));
            out.text(series.Title());
            out.number(x[point]);
            out.number(y[point]);
            out.endRecord();
        }
    }
    writeAxis(out, "LeftAxis", chart.LeftAxis);
    writeAxis(out, "BottomAxis", chart.BottomAxis);
}

}  // namespace vadorim
