// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the chart's plain style data into Qt's colours, pens and fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

#include "chart/Chart1Style.h"

QColor toQColor(ChartRgb rgb);
QPen toQPen(const ChartPen &pen);
// The font of every text drawn inside the chart, in points, so Qt scales it
// with the display like the rest of the window.
QFont chartTextFont();

class QCPAxis;
// What every axis of the program shares: the chart's font and text colour for
// its title and labels, and thin black lines for the axis and its ticks.
void styleAxisTextAndLines(QCPAxis *axis);
