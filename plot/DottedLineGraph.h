// SPDX-License-Identifier: GPL-3.0-or-later
// A line graph whose thick dotted lines are drawn dot by dot as small filled
// rectangles. Qt strokes a thick dotted line through a general path filler,
// which costs about a tenth of a millisecond per line across the chart at every
// repaint; the dots drawn here look the same (square-ended dots one pen width
// thick, as long as the pen is wide plus its two caps, one pen width apart) at a
// fraction of that (bench/dotted_line_bench measures both). Any other pen is
// drawn by QCustomPlot as usual.
#pragma once

#include <qcustomplot.h>

class DottedLineGraph : public QCPGraph {
    Q_OBJECT
public:
    using QCPGraph::QCPGraph;

protected:
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;

private:
    void drawDash(QCPPainter *painter, QPointF from, QPointF to, double width) const;
};
