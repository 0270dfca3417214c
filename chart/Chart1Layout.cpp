// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/Chart1Layout.h"

#include "chart/TChart.h"
#include "text/TranslatableText.h"

// Fills the chart between beginLoad and endLoad with its loaded axis ranges (left 0 to 6, bottom 0
// to 24), then adds one bar series and four line series in the order the Chart1Series positions
// name, their titles marked for translation under "Chart1".
void loadChart1(TChart &chart)
{
    chart.beginLoad();
    chart.LeftAxis.setMinimum(0.0);
    chart.LeftAxis.setMaximum(6.0);
    chart.BottomAxis.setMinimum(0.0);
    chart.BottomAxis.setMaximum(24.0);

    chart.addSeries<TBarSeries>(QT_TRANSLATE_NOOP("Chart1", "LF(t)"));
    chart.addSeries<TLineSeries>(QT_TRANSLATE_NOOP("Chart1", "LF(TR)"));
    chart.addSeries<TLineSeries>(QT_TRANSLATE_NOOP("Chart1", "RAÍZES"));
    chart.addSeries<TLineSeries>(QT_TRANSLATE_NOOP("Chart1", "LF (N)"));
    chart.addSeries<TLineSeries>(QT_TRANSLATE_NOOP("Chart1", "dreno"));
    chart.endLoad();
}
