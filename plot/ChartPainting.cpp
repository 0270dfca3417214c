// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ChartPainting.h"

#include <qcustomplot.h>

QColor toQColor(ChartRgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPen toQPen(const ChartPen &pen)
{
    // No pen returns at once, so colour, width and cap play no part.
    if (pen.style == ChartPenStyle::None)
        return QPen(Qt::NoPen);
    QPen result(toQColor(pen.colour), pen.width);
    switch (pen.style) {
    case ChartPenStyle::Dot: result.setStyle(Qt::DotLine); break;
    // One pixel on, one pixel off.
    case ChartPenStyle::SmallDots: result.setDashPattern({1.0, 1.0}); break;
    // Qt counts dash patterns in pen widths, so a wider pen stretches both patterns.
    case ChartPenStyle::Dash: result.setDashPattern({4.0, 2.0}); break;
    // Every other style, solid included, draws a solid line.
    default: result.setStyle(Qt::SolidLine); break;
    }
    // Only a square cap is square; any other value gives flat ends.
    result.setCapStyle(pen.cap == ChartPenCap::Square ? Qt::SquareCap : Qt::FlatCap);
    return result;
}

QFont chartTextFont()
{
    return QFont(QString::fromUtf8(chart1::kTextFamily), chart1::kTextPointSize);
}

void styleAxisTextAndLines(QCPAxis *axis)
{
    const QFont font = chartTextFont();
    const QColor textColour = toQColor(chart1::kTextColour);
    axis->setLabelFont(font);
    axis->setTickLabelFont(font);
    axis->setLabelColor(textColour);
    axis->setTickLabelColor(textColour);
    // The axis lines are always thin and black, whatever the chart's style data says.
    axis->setBasePen(QPen(Qt::black, 1));
    axis->setTickPen(QPen(Qt::black, 1));
    axis->setSubTickPen(QPen(Qt::black, 1));
}
