#include "DottedLineGraph.h"

#include <cmath>

void DottedLineGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    const QPen pen = mPen;
    const double width = pen.widthF();
    if (pen.style() != Qt::DotLine || width < 2 || pen.capStyle() != Qt::SquareCap || painter->antialiasing()) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    if (lines.size() < 2)
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen.color());

    // Qt's dot pattern is one pen width on, two off; the square caps add half
    // a width at either end of every dot.
    const double on = 2 * width;
    const double period = 3 * width;
    double phase = 0;  // distance walked along the line within the current period
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QPointF a = lines[k - 1];
        const QPointF b = lines[k];
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
            continue;
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (length == 0)
            continue;
        const QPointF step = (b - a) / length;
        double at = 0;
        while (at < length) {
            const double left = (phase < on ? on : period) - phase;  // until the pattern changes
            const double run = std::min(left, length - at);
            if (phase < on)
                drawDash(painter, a + step * at, a + step * (at + run), width);
            at += run;
            phase += run;
            if (phase >= period)
                phase -= period;
        }
    }
}

void DottedLineGraph::drawDash(QCPPainter *painter, QPointF from, QPointF to, double width) const
{
    // A dash is drawn as a few pixel-aligned rectangles, one per pixel of rise
    // (or of run, for a steep dash): the staircase an aliased stroke makes.
    constexpr int kMostSteps = 8;
    const double half = width / 2;
    const QPointF d = to - from;
    const bool level = std::abs(d.y()) <= std::abs(d.x());
    const int steps = 1 + int(std::ceil(level ? std::abs(d.y()) : std::abs(d.x())));
    if (steps > kMostSteps) {
        const double length = std::hypot(d.x(), d.y());
        const QPointF across(-d.y() / length * half, d.x() / length * half);
        const QPointF corners[4] = {from + across, to + across, to - across, from - across};
        painter->drawPolygon(corners, 4);
        return;
    }
    for (int k = 0; k < steps; ++k) {
        const QPointF a = from + d * (double(k) / steps);
        const QPointF b = from + d * (double(k + 1) / steps);
        const QPointF middle = (a + b) / 2;
        const QRectF piece = level ? QRectF(QPointF(std::min(a.x(), b.x()), middle.y() - half),
                                            QPointF(std::max(a.x(), b.x()), middle.y() + half))
                                   : QRectF(QPointF(middle.x() - half, std::min(a.y(), b.y())),
                                            QPointF(middle.x() + half, std::max(a.y(), b.y())));
        painter->fillRect(piece, painter->brush());
    }
}
