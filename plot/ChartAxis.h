// SPDX-License-Identifier: GPL-3.0-or-later
// An axis of Chart1 that keeps every one of its labels drawn and ready. QCustomPlot
// keeps the pictures of at most 16 labels per axis; Chart1's axes show up to
// about 40 (a label every 0.1 m or every metre), so every repaint would draw all
// of them from scratch. This axis keeps them all, and a repaint only copies them.
#pragma once

#include <qcustomplot.h>

class ChartAxis : public QCPAxis {
    Q_OBJECT
public:
    ChartAxis(QCPAxisRect *axisRect, AxisType type);

    // Label pictures kept per axis: more than fit on any axis of this chart.
    static constexpr int kCachedLabels = 256;

    // Puts a ChartAxis in place of the plot's axis of this type.
    static ChartAxis *replace(QCustomPlot &plot, AxisType type);
};
