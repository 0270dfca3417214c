#include "ChartBackground.h"

ChartBackground::ChartBackground(QCustomPlot *plot, QColor colour)
    : QCPLayerable(plot, QStringLiteral("background")), colour_(colour)
{
}

void ChartBackground::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    painter->setAntialiasing(false);
}

QRect ChartBackground::clipRect() const
{
    // Layers clip their contents one pixel up; the background covers the whole picture.
    return mParentPlot->viewport().translated(0, 1);
}

void ChartBackground::draw(QCPPainter *painter)
{
    painter->fillRect(mParentPlot->viewport(), colour_);
}
