#include "Chart1Layout.h"

#include "TChart.h"

void loadChart1(TChart &chart)
{
    chart.beginLoad();
    chart.LeftAxis.setMinimum(0.0);
    chart.LeftAxis.setMaximum(6.0);
    chart.BottomAxis.setMinimum(0.0);
    chart.BottomAxis.setMaximum(24.0);

    chart.addSeries<TBarSeries>("LF(t)");
    chart.addSeries<TLineSeries>("LF(TR)");
    chart.addSeries<TLineSeries>("RAÍZES");
    chart.addSeries<TLineSeries>("LF (N)");
    chart.addSeries<TLineSeries>("dreno");
    chart.endLoad();
}
