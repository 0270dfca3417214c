// SPDX-License-Identifier: GPL-3.0-or-later
// A graph of point markers drawn from one small picture of the marker, made
// once at the display's pixel ratio and copied to every point; a marker that
// would land on the pixel of the one before is not drawn again. A long run has
// thousands of check-day markers, and smoothing each disc anew at every
// repaint would cost more than everything else in its chart. A saved or
// printed chart draws each marker as a shape instead.
#pragma once

#include <qcustomplot.h>

class MarkerGraph : public QCPGraph {
    Q_OBJECT
public:
    using QCPGraph::QCPGraph;

    // Markers copied at the last repaint, for tests.
    int drawnMarkers() const { return drawnMarkers_; }

protected:
    void drawScatterPlot(QCPPainter *painter, const QVector<QPointF> &scatters,
                         const QCPScatterStyle &style) const override;

private:
    void makePicture(const QCPScatterStyle &style, qreal ratio) const;
    // Every marker drawn as its shape, one per pixel.
    void drawShapes(QCPPainter *painter, const QVector<QPointF> &scatters, const QCPScatterStyle &style) const;

    mutable QPixmap picture_;
    mutable qreal pictureRatio_ = 0;
    mutable double pictureSize_ = 0;
    mutable QPen picturePen_;
    mutable QBrush pictureBrush_;
    mutable int drawnMarkers_ = 0;
};
