// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ChartAxis.h"

namespace {

// QCustomPlot's axis painter with room for every label of an axis.
class LabelKeepingPainter : public QCPAxisPainterPrivate {
public:
    // Copies every setting the axis keeps only in its painter, so the replacement draws as the
    // painter it replaces; only the size of the label cache differs.
    LabelKeepingPainter(QCustomPlot *plot, const QCPAxisPainterPrivate &settings)
        : QCPAxisPainterPrivate(plot)
    {
        // The settings the axis keeps only in its painter.
        type = settings.type;
        lowerEnding = settings.lowerEnding;
        upperEnding = settings.upperEnding;
        labelPadding = settings.labelPadding;
        tickLabelPadding = settings.tickLabelPadding;
        tickLabelRotation = settings.tickLabelRotation;
        tickLabelSide = settings.tickLabelSide;
        substituteExponent = settings.substituteExponent;
        numberMultiplyCross = settings.numberMultiplyCross;
        tickLengthIn = settings.tickLengthIn;
        tickLengthOut = settings.tickLengthOut;
        subTickLengthIn = settings.subTickLengthIn;
        subTickLengthOut = settings.subTickLengthOut;
        offset = settings.offset;
        abbreviateDecimalPowers = settings.abbreviateDecimalPowers;
        reversedEndings = settings.reversedEndings;
        // Room for kCachedLabels label pictures instead of the painter's default.
        mLabelCache.setMaxCost(ChartAxis::kCachedLabels);
    }
};

}  // namespace

ChartAxis::ChartAxis(QCPAxisRect *axisRect, AxisType type)
    : QCPAxis(axisRect, type)
{
    // The default painter is read from before it is deleted, so the new one starts from its
    // settings; the axis keeps only the new one.
    QCPAxisPainterPrivate *standard = mAxisPainter;
    mAxisPainter = new LabelKeepingPainter(mParentPlot, *standard);
    delete standard;
}

ChartAxis *ChartAxis::replace(QCustomPlot &plot, AxisType type)
{
    QCPAxisRect *rect = plot.axisRect();
    // Visibility is read while the old axis still exists and is given to the new one below.
    const bool visible = rect->axis(type)->visible();
    rect->removeAxis(rect->axis(type));
    auto *axis = new ChartAxis(rect, type);
    rect->addAxis(type, axis);
    axis->setVisible(visible);
    return axis;
}
