// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as CSV: every point of the five series in list order, then the
// ranges of the two axes the model sets.
#pragma once

class TChart;

namespace vadorim {

class CsvOutput;

// series,INDEX,TITLE,X,Y per point; then axis,LeftAxis,MIN,MAX and axis,BottomAxis,MIN,MAX.
void writeChartCsv(CsvOutput &out, const TChart &chart);

}  // namespace vadorim
