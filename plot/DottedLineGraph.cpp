// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/DottedLineGraph.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of the segment a-b that lies inside `area`, as fractions of its
// length from a: [enter, leave]. False when no part of it does.
bool shareInside(QPointF a, QPointF b, const QRectF &area, double &enter, double &leave)
{
    const QPointF d = b - a;
    const double towards[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double room[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    enter = 0;
    leave = 1;
    for (int k = 0; k < 4; ++k) {
        if (towards[k] == 0) {
            if (room[k] < 0)
                return false;
            continue;
        }
        const double at = room[k] / towards[k];
        if (towards[k] < 0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
    }
    return enter <= leave;
}

}  // namespace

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
    // Dots are walked only where they can be seen. A curve drawn for another
    // spacing or another depth may run millions of pixels past the plot, and
    // walking all of it would freeze the window.
    const QRectF visible = QRectF(clipRect()).adjusted(-2 * width, -2 * width, 2 * width, 2 * width);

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
        if (length == 0 || !std::isfinite(length))
            continue;
        double enter = 0;
        double leave = 0;
        if (!shareInside(a, b, visible, enter, leave)) {
            phase = std::fmod(phase + length, period);
            continue;
        }
        // The hidden part before the visible one moves the pattern on as if drawn.
        phase = std::fmod(phase + enter * length, period);
        const QPointF step = (b - a) / length;
        const QPointF start = a + (b - a) * enter;
        const double shown = (leave - enter) * length;
        double at = 0;
        while (at < shown) {
            const double left = (phase < on ? on : period) - phase;  // until the pattern changes
            const double run = std::min(left, shown - at);
            if (phase < on)
                drawDash(painter, start + step * at, start + step * (at + run), width);
            at += run;
            phase += run;
            if (phase >= period)
                phase -= period;
        }
        phase = std::fmod(phase + (1 - leave) * length, period);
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
