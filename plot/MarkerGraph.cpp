// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/MarkerGraph.h"

#include <climits>
#include <cmath>

void MarkerGraph::makePicture(const QCPScatterStyle &style, qreal ratio) const
{
    // One pixel of room around the marker for its smoothed edge.
    const double side = style.size() + 2;
    picture_ = QPixmap(int(std::ceil(side * ratio)), int(std::ceil(side * ratio)));
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QCPPainter painter(&picture_);
    painter.setAntialiasing(true);
    style.applyTo(&painter, pen());
    style.drawShape(&painter, side / 2, side / 2);
    pictureRatio_ = ratio;
    pictureSize_ = style.size();
    picturePen_ = style.pen();
    pictureBrush_ = style.brush();
}

void MarkerGraph::drawScatterPlot(QCPPainter *painter, const QVector<QPointF> &scatters,
                                  const QCPScatterStyle &style) const
{
    // A picture saved, exported or printed draws each marker itself: as
    // vectors in a PDF, at the picture's own scale in a PNG.
    if (painter->modes().testFlag(QCPPainter::pmNoCaching)) {
        drawShapes(painter, scatters, style);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (picture_.isNull() || pictureRatio_ != ratio || pictureSize_ != style.size() || picturePen_ != style.pen() ||
        pictureBrush_ != style.brush())
        makePicture(style, ratio);
    const double half = (style.size() + 2) / 2;
    QPoint previous(INT_MIN, INT_MIN);
    drawnMarkers_ = 0;
    for (const QPointF &at : scatters) {
        const QPoint corner(int(std::lround(at.x() - half)), int(std::lround(at.y() - half)));
        if (corner == previous)
            continue;
        painter->drawPixmap(corner, picture_);
        previous = corner;
        ++drawnMarkers_;
    }
}

void MarkerGraph::drawShapes(QCPPainter *painter, const QVector<QPointF> &scatters, const QCPScatterStyle &style) const
{
    style.applyTo(painter, pen());
    QPoint previous(INT_MIN, INT_MIN);
    for (const QPointF &at : scatters) {
        // As on screen, one marker per pixel.
        const QPoint pixel(int(std::lround(at.x())), int(std::lround(at.y())));
        if (pixel == previous)
            continue;
        style.drawShape(painter, at);
        previous = pixel;
    }
}
