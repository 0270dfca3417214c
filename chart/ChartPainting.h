// Turns the chart's plain style data into Qt's colours, pens and fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

#include "Chart1Style.h"

QColor toQColor(ChartRgb rgb);
QPen toQPen(const ChartPen &pen);
// The font of every text drawn inside the chart, sized in pixels as at 96
// pixels per inch, so the chart keeps its pixel layout on any display.
QFont chartTextFont();
