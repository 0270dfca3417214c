// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of the chart's legend: a sample of the series and its title. The
// sample comes from the series' style rather than from the plotted curve, so a
// series whose legend pen differs from its curve colour (LF (N)) shows it, and
// an empty series still has its entry. On screen the entry is copied from a
// picture of it; a saved or printed chart draws it as text and lines.
#pragma once

#include <qcustomplot.h>

#include "chart/Chart1Style.h"

class SeriesLegendItem : public QCPAbstractLegendItem {
    Q_OBJECT
public:
    SeriesLegendItem(QCPLegend *legend, QString title, const ChartSeriesStyle &style);

    const QString &title() const { return title_; }
    // A new title (another language): measured and drawn again at the next repaint.
    void setTitle(const QString &title);
    // Where the sample is drawn, in the chart's pixels.
    QRect sampleRect() const;

protected:
    void draw(QCPPainter *painter) override;
    QSize minimumOuterSizeHint() const override;

private:
    // The title and the sample, where the entry stands in the chart.
    void drawEntry(QCPPainter *painter) const;
    void drawSample(QCPPainter *painter, const QRect &rect) const;

    QString title_;
    ChartSeriesStyle style_;
    QPixmap picture_;
    QFont pictureFont_;
    QRect pictureRect_;
    mutable QFont measuredFont_;
    mutable QSize titleSize_;
};
