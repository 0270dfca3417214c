// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the main window as it is loaded: its axis ranges and its five
// series, in the order by which the model addresses them. The titles are data in
// Portuguese; the view translates them when it draws (context "Chart1").
#pragma once

#include <cstddef>

// The context under which the chart's titles are translated.
inline constexpr const char *kChart1Context = "Chart1";

class TChart;

// Positions in the chart's series list.
enum Chart1Series : std::size_t {
    kLiveSeries = 0,      // Series1 "LF(t)": the live water table (bars)
    kIntervalSeries = 1,  // Series2 "LF(TR)": the water table at the end of the last interval
    kRootZoneSeries = 2,  // Series3 "RAÍZES": the root-zone line
    kCheckDaySeries = 3,  // Series4 "LF (N)": the water table on the check-day
    kDrainSeries = 4,     // Series5 "dreno": the two drains
    kChart1SeriesCount = 5,
};

// Fills an empty chart with Chart1's series and loaded axis ranges.
void loadChart1(TChart &chart);
