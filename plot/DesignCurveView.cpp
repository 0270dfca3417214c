// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/DesignCurveView.h"

#include <algorithm>
#include <cmath>

#include "chart/DesignCurveStyle.h"
#include "chart/Chart1Layout.h"
#include "plot/ChartPainting.h"
#include "chart/HydrographStyle.h"
#include "plot/TitledChart.h"

namespace {

// The curve in the check-day colour of the head over time, whose markers it
// continues: each point is a check-day head.
const QColor kCurveColour = toQColor(design_curve::kCurveColour);
// The spacing typed into L: a disc in the live water table's colour.
const QColor kCurrentColour = toQColor(design_curve::kTypedSpacingColour);
// The colours of the largest-spacing line and its label, and of the note text.
const QColor kLargestColour = toQColor(design_curve::kLargestSpacingColour);
const QColor kNoteColour = toQColor(design_curve::kNoteColour);

// Each graph goes on the plot's default axes and cannot be selected, so clicking it never
// highlights it.
QCPGraph *newGraph(QCustomPlot &plot, const QPen &pen)
{
    auto *graph = new QCPGraph(plot.xAxis, plot.yAxis);
    graph->setPen(pen);
    graph->setSelectable(QCP::stNone);
    return graph;
}

// A text over the plot, placed as a fraction of it.
QCPItemText *newPlotText(QCustomPlot &plot, double x, double y, Qt::Alignment alignment, const QColor &colour)
{
    // The position is a fraction of the axis rect, so (0.5, 0.5) is its centre whatever the axis
    // ranges are. The 220-alpha white box keeps the words readable over the curves beneath.
    auto *text = new QCPItemText(&plot);
    text->setClipToAxisRect(true);
    text->position->setType(QCPItemPosition::ptAxisRectRatio);
    text->position->setCoords(x, y);
    text->setPositionAlignment(alignment);
    text->setTextAlignment(Qt::AlignHCenter);
    text->setFont(chartTextFont());
    text->setColor(colour);
    text->setBrush(QBrush(QColor(255, 255, 255, 220)));
    text->setPadding(QMargins(3, 1, 3, 1));
    text->setSelectable(false);
    return text;
}

}  // namespace

DesignCurveView::DesignCurveView(QWidget *parent)
    : QCustomPlot(parent)
{
    setBackground(Qt::white);
    // The plot covers every pixel, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // This is set before addGraphs, so each graph gets its legend entry as it is made.
    setAutoAddPlottableToLegend(true);
    styleGridAxis(xAxis);
    styleGridAxis(yAxis);
    title_ = addTitleAndLegendRows(*this);
    // The clearance needs the title element, so it can only be made once the title row exists.
    titleClearance_.emplace(title_);
    // The title is refitted to the current width just before every replot, so resizes and reserved
    // ends take effect on the next picture.
    connect(this, &QCustomPlot::beforeReplot, this, [this] { titleClearance_->fit(viewport().width()); });
    styleOneRowLegend(legend);
    // The order the graphs are made in is the order of their legend entries.
    addGraphs();
    addItems();
    xAxis->setRange(0, lastSpacing_);
    // There are no points yet, so the head axis runs from 0 to designCurveHeadTop(0).
    fitHeadAxis();
    showTitles();
}

void DesignCurveView::addGraphs()
{
    curve_ = newGraph(*this, QPen(kCurveColour, design_curve::kCurveWidth));
    curve_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDisc, kCurveColour, kCurveColour, design_curve::kCurveMarkerSize));

    // The root-zone line takes Chart1's root-zone series style, so it looks the same in both
    // charts.
    rootZone_ = newGraph(*this, toQPen(chart1::seriesStyle(kRootZoneSeries).line));

    // The typed spacing is only a marker: there is no line, just a black-rimmed circle at its
    // single point.
    current_ = newGraph(*this, Qt::NoPen);
    current_->setLineStyle(QCPGraph::lsNone);
    current_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1), QBrush(kCurrentColour), design_curve::kTypedSpacingMarkerSize));
}

void DesignCurveView::addItems()
{
    // The largest spacing: a line across the whole height at its spacing,
    // labelled at the top, to the right of it.
    largestLine_ = new QCPItemLine(this);
    largestLine_->setPen(QPen(kLargestColour, 1, Qt::DashLine));
    largestLine_->setSelectable(false);
    // X is in plot coordinates and y is a fraction of the axis rect. A line from (spacing, 0) to
    // (spacing, 1) therefore spans the full height whatever head range is shown.
    for (QCPItemPosition *end : {largestLine_->start, largestLine_->end}) {
        end->setTypeX(QCPItemPosition::ptPlotCoords);
        end->setTypeY(QCPItemPosition::ptAxisRectRatio);
    }
    largestLabel_ = newPlotText(*this, 0, 0.02, Qt::AlignLeft | Qt::AlignTop, kLargestColour);
    // Only x moves to plot coordinates, so the label follows the spacing while y stays at 0.02 of
    // the height, just under the top. Left alignment puts it to the right of the line.
    largestLabel_->position->setTypeX(QCPItemPosition::ptPlotCoords);
    largestLine_->setVisible(false);
    largestLabel_->setVisible(false);

    note_ = newPlotText(*this, 0.5, 0.15, Qt::AlignHCenter | Qt::AlignTop, kNoteColour);
    note_->setVisible(false);

    // Made last, so it fades everything else of the plot while it shows.
    fade_ = new QCPItemRect(this);
    // The rect covers the axis rect from fraction 0 to 1 with 170-alpha white.
    fade_->setClipToAxisRect(true);
    fade_->topLeft->setType(QCPItemPosition::ptAxisRectRatio);
    fade_->topLeft->setCoords(0, 0);
    fade_->bottomRight->setType(QCPItemPosition::ptAxisRectRatio);
    fade_->bottomRight->setCoords(1, 1);
    fade_->setPen(Qt::NoPen);
    fade_->setBrush(QColor(255, 255, 255, 170));
    fade_->setSelectable(false);
    fade_->setVisible(false);
    // It is made after the fade, so it is drawn above it and stays unfaded.
    computingLabel_ = newPlotText(*this, 0.5, 0.5, Qt::AlignCenter, Qt::black);
    computingLabel_->setVisible(false);
}

void DesignCurveView::showTitles()
{
    title_->setText(rain_ ? tr("h no dia N após a chuva, por espaçamento")
                          : tr("h no dia N em equilíbrio, por espaçamento"));
    xAxis->setLabel(tr("espaçamento L (m)"));
    yAxis->setLabel(rain_ ? tr("h no dia N após a chuva (m)") : tr("h no dia N em equilíbrio (m)"));
    // The graphs were made in the legend's order.
    const std::array<QCPGraph *, design_curve::kLegend.size()> named = {curve_, rootZone_, current_};
    for (std::size_t k = 0; k < named.size(); ++k)
        named[k]->setName(QCoreApplication::translate(design_curve::kLegend[k].context,
                                                      std::string(design_curve::kLegend[k].title).c_str()));
    // The label carries largestFigure_, which is why setLargestSpacing calls showTitles.
    largestLabel_->setText(tr("L máximo %1 m").arg(largestFigure_));
    computingLabel_->setText(tr("calculando…"));
}

void DesignCurveView::changeEvent(QEvent *event)
{
    // The base class handles the event first. A language change then retranslates every text and
    // queues one repaint.
    QCustomPlot::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        showTitles();
        replot(rpQueuedReplot);
    }
}

void DesignCurveView::reserveTitleEnds(int left, int right)
{
    titleClearance_->setReserved(left, right);
    replot(rpQueuedReplot);
}

void DesignCurveView::setCurve(const QVector<QCPGraphData> &points, double lastSpacing,
                               std::optional<double> rootZone)
{
    // Passing true tells QCustomPlot the points are already sorted, so the caller must hand them
    // in spacing order.
    curve_->data()->set(points, true);
    lastSpacing_ = lastSpacing;
    rootZoneHead_ = rootZone;
    // lastSpacing_ must be set before showRootZone, whose line ends at it. rootZoneHead_ must be
    // set before fitHeadAxis, which starts from it.
    xAxis->setRange(0, lastSpacing_);
    showRootZone();
    fitHeadAxis();
    replot(rpQueuedReplot);
}

void DesignCurveView::showRootZone()
{
    rootZone_->setVisible(rootZoneHead_.has_value());
    if (rootZoneHead_)
        rootZone_->data()->set({QCPGraphData(0, *rootZoneHead_), QCPGraphData(lastSpacing_, *rootZoneHead_)}, true);
    else
        rootZone_->data()->clear();
}

void DesignCurveView::setRain(bool rain)
{
    // An unchanged flag skips the retitle and the repaint.
    if (rain == rain_)
        return;
    rain_ = rain;
    showTitles();
    replot(rpQueuedReplot);
}

void DesignCurveView::setLargestSpacing(std::optional<double> spacing, const QString &figure)
{
    largestSpacing_ = spacing;
    largestFigure_ = figure;
    largestLine_->setVisible(spacing.has_value());
    largestLabel_->setVisible(spacing.has_value());
    if (spacing) {
        // When spacing is none, the items are only hidden and keep their old coordinates.
        largestLine_->start->setCoords(*spacing, 0);
        largestLine_->end->setCoords(*spacing, 1);
        largestLabel_->position->setCoords(*spacing, 0.02);
    }
    showTitles();
    replot(rpQueuedReplot);
}

void DesignCurveView::setCurrent(std::optional<QPointF> spacingAndHead)
{
    // This is a single point, so it is trivially sorted.
    if (spacingAndHead)
        current_->data()->set({QCPGraphData(spacingAndHead->x(), spacingAndHead->y())}, true);
    else
        current_->data()->clear();
    // The dot may sit above the curve, so the axis is refitted.
    fitHeadAxis();
    replot(rpQueuedReplot);
}

void DesignCurveView::setNote(const QString &note)
{
    note_->setText(note);
    // A note stays hidden while computing even when it has text. setComputing shows it again from
    // note_->text().
    note_->setVisible(!note.isEmpty() && !computing_);
    replot(rpQueuedReplot);
}

void DesignCurveView::setComputing(bool computing)
{
    computing_ = computing;
    fade_->setVisible(computing);
    computingLabel_->setVisible(computing);
    note_->setVisible(!note_->text().isEmpty() && !computing);
    replot(rpQueuedReplot);
}

void DesignCurveView::fitHeadAxis()
{
    // The top starts at the root-zone head, or 0 without one. The root-zone graph is not scanned
    // because its points equal that head. For example, a head of 0.6, a curve peak of 1.2 and a
    // dot at 0.9 give a top of 1.2.
    double top = rootZoneHead_.value_or(0);
    for (const QCPGraph *graph : {curve_, current_}) {
        for (const QCPGraphData &point : *graph->data())
            top = std::max(top, point.value);
    }
    yAxis->setRange(0, vadorim::designCurveHeadTop(top));
}
