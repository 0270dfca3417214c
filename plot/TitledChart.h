// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the head over time and the design curve share: a bold title row,
// a legend of one row centred under it, then the plot, with light grid lines
// and the program's axis text.
#pragma once

#include <QMargins>

class QCustomPlot;
class QCPAxis;
class QCPLegend;
class QCPTextElement;

// Inserts the title row and the legend's row above the plot; returns the
// title, on the "legend" layer, with no text yet.
QCPTextElement *addTitleAndLegendRows(QCustomPlot &plot);
// A legend in one row, in the chart's font, without frame or fill.
void styleOneRowLegend(QCPLegend *legend);
// The chart's axis text and lines, short ticks and light grey grid lines.
void styleGridAxis(QCPAxis *axis);

// The height of the title's row, in pixels: its text and margins.
int titleRowHeight(const QCPTextElement *title);

// Keeps a title centred in its row clear of the row's ends, where buttons may
// stand over the chart: while the centred text would reach into either, it is
// centred between them instead. Nothing moves while nothing stands there.
class TitleClearance {
public:
    explicit TitleClearance(QCPTextElement *title);
    // The pixels kept free at the left and the right end of the row.
    void setReserved(int left, int right);
    // Places the title for a plot this wide; before every layout.
    void fit(int plotWidth);

private:
    QCPTextElement *title_;
    QMargins margins_;  // the title's own
    int left_ = 0;
    int right_ = 0;
};
