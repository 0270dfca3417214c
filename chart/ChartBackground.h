// The chart's white background, painted into the chart's picture rather than
// under it at every paint: the widget then only copies that picture to the
// screen, without first filling its whole area.
#pragma once

#include <qcustomplot.h>

class ChartBackground : public QCPLayerable {
    Q_OBJECT
public:
    ChartBackground(QCustomPlot *plot, QColor colour);

protected:
    QRect clipRect() const override;
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    QColor colour_;
};
