// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/HydrographView.h"

#include <QCoreApplication>
#include <cmath>

#include "chart/Chart1Layout.h"
#include "plot/ChartPainting.h"
#include "chart/HydrographLegend.h"
#include "chart/HydrographStyle.h"
#include "plot/MarkerGraph.h"
#include "plot/TitledChart.h"

namespace {

// A text of the chart in the language in use.
QString text(std::string_view portuguese)
{
    return QCoreApplication::translate(hydrograph::kContext, std::string(portuguese).c_str());
}

template <class Graph = QCPGraph>
Graph *newGraph(QCustomPlot &plot, const QPen &pen)
{
    auto *graph = new Graph(plot.xAxis, plot.yAxis);
    graph->setPen(pen);
    graph->setSelectable(QCP::stNone);
    graph->setAntialiased(false);
    return graph;
}

}  // namespace

HydrographView::HydrographView(QWidget *parent)
    : SelfPaintingPlot(parent)
{
    setUpWidget();
    QCPLayer *curveLayer = arrangeLayers();
    styleGridAxis(xAxis);
    styleGridAxis(yAxis);
    addTitleAndLegendRows();
    styleLegend();
    // The order the graphs are made in is the order of their legend entries.
    addCurves(curveLayer);
    addLevels();
    addEquilibriumLabel();
    showTitles();
    connectReplots();
    connectGestures();
}

void HydrographView::setUpWidget()
{
    setBackground(Qt::white);
    // The picture covers every pixel, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPlottingHint(QCP::phFastPolylines, true);
    setFocusPolicy(Qt::NoFocus);
    setAutoAddPlottableToLegend(true);
}

QCPLayer *HydrographView::arrangeLayers()
{
    // Two pictures: the frame (background, grid, levels, axes, legend,
    // title) in QCustomPlot's paint buffer, and over it the curves, which the
    // view paints itself (their layer, the top one, is hidden from
    // QCustomPlot; "main" keeps only the layout, which draws nothing). A tick
    // that only adds to the curves redraws them alone and repaints only where
    // they grew.
    const auto named = [this](const char *name) { return layer(QString::fromLatin1(name)); };
    addLayer(QStringLiteral("levels"), named("grid"), QCustomPlot::limAbove);
    moveLayer(named("axes"), named("main"), QCustomPlot::limBelow);
    moveLayer(named("legend"), named("main"), QCustomPlot::limBelow);
    removeLayer(named("overlay"));
    return addSelfPaintedLayer(QStringLiteral("curves"), named("main"), QCustomPlot::limAbove);
}

void HydrographView::addTitleAndLegendRows()
{
    title_ = ::addTitleAndLegendRows(*this);
    titleClearance_.emplace(title_);
}

void HydrographView::styleLegend()
{
    styleOneRowLegend(legend);
}

void HydrographView::addCurves(QCPLayer *curveLayer)
{
    // The heads come reduced to the plot's columns already: QCustomPlot's own
    // sampling, whose bins start wherever the points do, would only shift them.
    auto *heads = newGraph<SelfPaintedPlottable<QCPGraph>>(*this, toQPen(hydrograph::kHeadPen));
    heads->setAdaptiveSampling(false);
    headGraph_ = heads;

    const QColor markerColour = toQColor(hydrograph::kCheckDayColour);
    auto *markers = newGraph<SelfPaintedPlottable<MarkerGraph>>(*this, QPen(markerColour));
    checkDays_.graph = markers;
    headCurve_ = heads;
    markerCurve_ = markers;
    heads->setLayer(curveLayer);
    markers->setLayer(curveLayer);
    checkDays_.graph->setLineStyle(QCPGraph::lsNone);
    checkDays_.graph->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDisc, markerColour, markerColour, hydrograph::kCheckDayMarkerSize));
    checkDays_.graph->setAntialiasedScatters(true);
}

void HydrographView::addLevels()
{
    rootZone_ = newGraph(*this, toQPen(chart1::seriesStyle(kRootZoneSeries).line));
    rootZone_->setLayer(QStringLiteral("levels"));

    soilSurface_ = newGraph(*this, toQPen(hydrograph::kSoilSurfacePen));
    soilSurface_->setLayer(QStringLiteral("levels"));

    QPen dashed(toQColor(hydrograph::kEquilibriumColour), hydrograph::kEquilibriumWidth, Qt::DashLine);
    equilibrium_ = newGraph(*this, dashed);
    equilibrium_->setLayer(QStringLiteral("levels"));

    // A run kept for comparison: its heads and its equilibrium line, faded,
    // on a layer beneath the levels of the run as it goes. They change only
    // when the reference does, so they belong to the frame's picture.
    addLayer(QStringLiteral("reference"), layer(QStringLiteral("levels")), QCustomPlot::limBelow);
    referenceHeads_ = newGraph(*this, toQPen(hydrograph::kReferenceHeadPen));
    referenceHeads_->setAdaptiveSampling(false);
    QPen fadedDashes(toQColor(hydrograph::kReferenceEquilibriumColour), hydrograph::kEquilibriumWidth, Qt::DashLine);
    referenceEquilibrium_ = newGraph(*this, fadedDashes);
    for (QCPGraph *graph : {referenceHeads_, referenceEquilibrium_}) {
        graph->setLayer(QStringLiteral("reference"));
        graph->setVisible(false);
        graph->removeFromLegend();
    }
}

void HydrographView::addEquilibriumLabel()
{
    // The label sits at the right end of the line, just above it, where the
    // run has usually not yet come: the axis doubles before it gets there.
    equilibriumLabel_ = new QCPItemText(this);
    equilibriumLabel_->setLayer(QStringLiteral("legend"));
    equilibriumLabel_->setClipToAxisRect(true);
    equilibriumLabel_->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    equilibriumLabel_->position->setTypeY(QCPItemPosition::ptPlotCoords);
    equilibriumLabel_->setPositionAlignment(Qt::AlignRight | Qt::AlignBottom);
    equilibriumLabel_->setFont(chartTextFont());
    equilibriumLabel_->setColor(toQColor(hydrograph::kEquilibriumColour));
    equilibriumLabel_->setBrush(QBrush(QColor(255, 255, 255, 220)));
    equilibriumLabel_->setPadding(QMargins(2, 0, 2, 1));
    equilibriumLabel_->setSelectable(false);
    equilibriumLabel_->setVisible(false);
}

void HydrographView::connectReplots()
{
    connect(this, &QCustomPlot::beforeReplot, this, &HydrographView::takeChanges);
    // A whole replot may move the axes or resize the plot; it repaints before
    // it ends (at once, QCustomPlot's default), so the curves are marked as it
    // starts. Its repaint covers all they gained.
    connect(this, &QCustomPlot::beforeReplot, this, [this] { headsStale_ = markersStale_ = true; });
    connect(this, &QCustomPlot::afterReplot, this, [this] { grown_ = {}; });
    // The title keeps clear of the row's reserved ends before the layout runs.
    connect(this, &QCustomPlot::beforeReplot, this, &HydrographView::fitTitle);
    // The plot's width is known for sure only once the layout ran: the heads
    // follow it before they are drawn.
    connect(this, &QCustomPlot::afterLayout, this, [this] {
        if (!data_)
            return;
        showHeads();
        if (drawnReference_)
            showReferenceHeads();
    });
}

void HydrographView::connectGestures()
{
    // Over the plot, the wheel zooms and a drag moves the time axis, and a
    // double-click shows the whole run; the head axis stays. The days go to
    // the data, which the view then draws.
    connect(this, &QCustomPlot::mouseWheel, this, [this](QWheelEvent *event) {
        const QRect plot = axisRect()->rect();
        if (gestures_ && plot.contains(event->position().toPoint()))
            gestures_->zoom(event->angleDelta().y() / days_gestures::kAnglePerNotch, event->position().x() - plot.left(),
                            plot.width());
    });
    connect(this, &QCustomPlot::mousePress, this, [this](QMouseEvent *event) {
        if (gestures_) {
            gestures_->endDrag();
            if ((event->buttons() & Qt::LeftButton) && axisRect()->rect().contains(event->pos())) {
                gestures_->startDrag();
                dragStartX_ = event->position().x();
            }
        }
    });
    connect(this, &QCustomPlot::mouseMove, this, [this](QMouseEvent *event) {
        if (gestures_ && gestures_->dragging())
            gestures_->drag(event->position().x() - dragStartX_, axisRect()->width());
    });
    connect(this, &QCustomPlot::mouseRelease, this, [this](QMouseEvent *) {
        if (gestures_)
            gestures_->endDrag();
    });
    connect(this, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent *) {
        if (gestures_)
            gestures_->doubleClick();
    });
}

void HydrographView::reserveTitleEnds(int left, int right)
{
    titleClearance_->setReserved(left, right);
    replot(rpQueuedReplot);
}

QRect HydrographView::titleRow() const
{
    return title_->outerRect();
}

void HydrographView::fitTitle()
{
    titleClearance_->fit(viewport().width());
}

HydrographView::~HydrographView()
{
    setHydrograph(nullptr);
}

void HydrographView::showTitles()
{
    xAxis->setLabel(text(hydrograph::kDaysTitle));
    yAxis->setLabel(text(hydrograph::kHeadTitle));
    title_->setText(text(hydrograph::kTitle));
    headGraph_->setName(text(hydrograph::kHeadName));
    checkDays_.graph->setName(text(hydrograph::kCheckDayName));
    rootZone_->setName(text(hydrograph::kRootZoneName));
    soilSurface_->setName(text(hydrograph::kSoilSurfaceName));
    referenceHeads_->setName(text(hydrograph::kReferenceName));
    if (!equilibriumLabel_->visible())
        equilibrium_->setName(text(hydrograph::kEquilibriumPrefix));
}

void HydrographView::changeEvent(QEvent *event)
{
    SelfPaintingPlot::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        showTitles();
        replot(QCustomPlot::rpQueuedReplot);
    }
}

void HydrographView::setHydrograph(Hydrograph *data)
{
    if (data_)
        data_->setChangeListener({});
    data_ = data;
    gestures_.reset();
    if (data_)
        gestures_.emplace(*data_);
    checkDays_ = {checkDays_.graph};
    levelsDrawn_ = false;
    drawnReference_.reset();
    referenceColumns_.clear();
    referenceHeads_->data()->clear();
    headColumns_.clear();
    shownHeads_ = 0;
    headGraph_->data()->clear();
    checkDays_.graph->data()->clear();
    if (data_) {
        data_->setChangeListener([this] { scheduleRefresh(); });
        scheduleRefresh();
    }
}

void HydrographView::refresh()
{
    if (!data_)
        return;
    if (takeChanges()) {
        ++wholeRefreshes_;
        replot(QCustomPlot::rpRefreshHint);
        return;
    }
    ++curveRefreshes_;
    // Where the curves grew, with room for the line's pen, a marker, and the
    // pixel column of the last point kept, which the line may leave anew; all
    // of the plot when the curves were handed over afresh.
    const int margin = hydrograph::kCheckDayMarkerSize / 2 + 2;
    const QRect plot = axisRect()->rect();
    if (grown_.everywhere)
        update(plot.adjusted(-margin, -margin, margin, margin));
    else if (grown_.any)
        update(clippedPixelArea(QRectF(QPointF(xAxis->coordToPixel(grown_.left), yAxis->coordToPixel(grown_.bottom)),
                                       QPointF(xAxis->coordToPixel(grown_.right), yAxis->coordToPixel(grown_.top))),
                                plot, margin));
    grown_ = {};
}

void HydrographView::paintAboveBuffers(QCPPainter &painter)
{
    // Each curve covers much of the plot: a picture that changed is drawn
    // again whole. The markers, a check day every irrigation interval, change
    // far less often than the heads, so they keep a picture of their own.
    // The heads' line changes only right of the points it kept, so after a
    // tick it is drawn again in that strip alone: a long run's line, a band
    // as tall as the cycles in every column, costs no more to follow.
    const auto redraw = [this](SelfPaintedPicture &picture, SelfPainted *curve, QRect within) {
        const double ratio = bufferDevicePixelRatio();
        // A picture of another size is new and empty: it is drawn whole.
        if (picture.pixmap().size() != viewport().size() * ratio || picture.pixmap().devicePixelRatio() != ratio)
            within = QRect();
        QCPPainter onPicture(&picture.prepare(viewport().size(), ratio, within.isNull() ? rect() : within));
        curve->paintOnto(&onPicture, within);
    };
    if (headsStale_) {
        redraw(headPicture_, headCurve_, QRect());
    } else if (!headStrip_.isEmpty()) {
        // The painter would still trace every segment of the line only to
        // clip it away: the graph holds for the while only the points of
        // the segments that reach into the strip, the very same segments.
        const QSharedPointer<QCPGraphDataContainer> whole = headGraph_->data();
        const auto first = whole->findBegin(xAxis->pixelToCoord(headStrip_.left() - 1));
        const auto last = whole->findEnd(xAxis->pixelToCoord(headStrip_.right() + 2));
        auto part = QSharedPointer<QCPGraphDataContainer>::create();
        part->set(QVector<QCPGraphData>(first, last), true);
        headGraph_->setData(part);
        redraw(headPicture_, headCurve_, headStrip_);
        headGraph_->setData(whole);
    }
    if (markersStale_)
        redraw(markerPicture_, markerCurve_, QRect());
    headsStale_ = markersStale_ = false;
    headStrip_ = QRect();
    painter.drawPixmap(0, 0, headPicture_.pixmap());
    painter.drawPixmap(0, 0, markerPicture_.pixmap());
}

bool HydrographView::takeChanges()
{
    if (!data_)
        return false;
    const bool axesChanged = !levelsDrawn_ || drawnAxes_ != data_->axesRevision();
    if (axesChanged) {
        xAxis->setRange(data_->shownDays().lower, data_->shownDays().upper);
        yAxis->setRange(data_->headRange().lower(), data_->headRange().upper());
        drawnAxes_ = data_->axesRevision();
    }
    showHeads();
    showHistory(checkDays_, data_->checkDays());
    // The levels are drawn across the whole axis, so they follow its growth.
    const bool levelsChanged = axesChanged || drawnLevels_ != data_->levelsRevision();
    if (levelsChanged)
        showLevels();
    data_->clearChanged();
    return levelsChanged;
}

void HydrographView::showHistory(HistoryLink &link, const HeadHistory &history)
{
    const bool again =
        !link.drawn || link.layoutRevision != history.layoutRevision() || link.settled > history.bucketCount();
    if (!again && link.pointCount == history.pointCount())
        return;
    const std::size_t from = again ? 0 : link.settled;
    QVector<QCPGraphData> points;
    history.forEachPoint(from, [&points](HeadHistory::Point point) { points.append(QCPGraphData(point.x, point.y)); });
    if (from == 0) {
        link.graph->data()->set(points, true);
        grown_.everywhere = true;
    } else {
        // Only the buckets after the settled ones are new or have grown: the
        // line changes from the last settled point on.
        link.graph->data()->removeAfter(history.lastXOfBucket(from - 1));
        if (!link.graph->data()->isEmpty())
            grown_.include(*std::prev(link.graph->data()->constEnd()));
        for (const QCPGraphData &point : std::as_const(points))
            grown_.include(point);
        link.graph->data()->add(points, true);
    }
    handedPoints_ += std::uint64_t(points.size());
    markersStale_ = true;
    link.drawn = true;
    link.layoutRevision = history.layoutRevision();
    link.pointCount = history.pointCount();
    link.settled = history.bucketCount() > 0 ? history.bucketCount() - 1 : 0;
}

int HydrographView::plotColumns() const
{
    // Device pixels: at a display scale of 2 the line has twice the columns.
    return int(std::ceil(axisRect()->width() * bufferDevicePixelRatio()));
}

void HydrographView::showHeads()
{
    const QCPRange days = xAxis->range();
    const std::size_t kept = headColumns_.update(data_->heads(), {days.lower, days.upper}, plotColumns());
    const std::vector<HeadHistory::Point> &points = headColumns_.points();
    if (kept == points.size() && shownHeads_ == points.size())
        return;
    QVector<QCPGraphData> tail;
    tail.reserve(qsizetype(points.size() - kept));
    for (std::size_t k = kept; k < points.size(); ++k)
        tail.append(QCPGraphData(points[k].x, points[k].y));
    if (kept == 0) {
        headGraph_->data()->set(tail, true);
        grown_.everywhere = true;
        headsStale_ = true;
    } else {
        // The line changes from the last point kept on, and a column at most
        // before it (its pen, the pixel the point rounds to): only that strip
        // of the picture, the plot's height, is drawn again.
        const double from = xAxis->coordToPixel(points[kept - 1].x);
        const double to = xAxis->coordToPixel(points.back().x);
        const QRect plot = axisRect()->rect().adjusted(-2, -2, 2, 2);
        const QRect strip = std::isfinite(from) && std::isfinite(to)
                                ? QRect(QPoint(int(std::floor(std::max(from, plot.left() - 1.0))) - 2, plot.top()),
                                        QPoint(int(std::ceil(std::min(to, plot.right() + 1.0))) + 2, plot.bottom()))
                                : plot;
        headStrip_ |= strip & plot;
        // The columns from the first changed point on are drawn anew, from
        // the last point kept.
        headGraph_->data()->removeAfter(points[kept - 1].x);
        grown_.include(QCPGraphData(points[kept - 1].x, points[kept - 1].y));
        for (const QCPGraphData &point : std::as_const(tail))
            grown_.include(point);
        headGraph_->data()->add(tail, true);
    }
    handedPoints_ += std::uint64_t(tail.size());
    shownHeads_ = points.size();
}

void HydrographView::showReferenceHeads()
{
    const QCPRange days = xAxis->range();
    const std::size_t kept =
        referenceColumns_.update(drawnReference_->heads, {days.lower, days.upper}, plotColumns());
    if (kept == referenceColumns_.points().size() && referenceHeads_->dataCount() == int(kept))
        return;
    QVector<QCPGraphData> points;
    points.reserve(qsizetype(referenceColumns_.points().size()));
    for (const HeadHistory::Point &point : referenceColumns_.points())
        points.append(QCPGraphData(point.x, point.y));
    referenceHeads_->data()->set(points, true);
}

void HydrographView::showLevel(QCPGraph *graph, const std::optional<double> &head)
{
    graph->setVisible(head.has_value());
    if (head) {
        const DaysInView::Range &days = data_->shownDays();
        graph->data()->set({QCPGraphData(days.lower, *head), QCPGraphData(days.upper, *head)}, true);
    } else {
        graph->data()->clear();
    }
}

void HydrographView::showLevels()
{
    showLevel(rootZone_, data_->rootZone());
    showLevel(soilSurface_, data_->soilSurface());
    const auto &equilibrium = data_->equilibrium();
    showLevel(equilibrium_, equilibrium ? std::optional<double>(equilibrium->head) : std::nullopt);
    equilibriumLabel_->setVisible(equilibrium.has_value());
    if (equilibrium) {
        const QString label = QString::fromStdString(equilibrium->label);
        equilibrium_->setName(label);
        equilibriumLabel_->setText(label);
        equilibriumLabel_->position->setCoords(0.995, equilibrium->head);
    }
    showReference();
    showLegend();
    drawnLevels_ = data_->levelsRevision();
    levelsDrawn_ = true;
}

QCPGraph *HydrographView::legendGraph(hydrograph::LegendEntry entry) const
{
    using hydrograph::LegendEntry;
    switch (entry) {
    case LegendEntry::Head: return headGraph_;
    case LegendEntry::CheckDays: return checkDays_.graph;
    case LegendEntry::RootZone: return rootZone_;
    case LegendEntry::SoilSurface: return soilSurface_;
    case LegendEntry::Equilibrium: return equilibrium_;
    case LegendEntry::Reference: return referenceHeads_;
    }
    return nullptr;
}

void HydrographView::showLegend()
{
    legend->clearItems();
    const std::vector<hydrograph::LegendEntry> entries = hydrograph::legendEntries(*data_);
    for (hydrograph::LegendEntry entry : entries)
        legendGraph(entry)->addToLegend();
    // The legend is one row: on a chart too narrow for every entry (a high
    // display scale), the surface's entry goes first, then the reference's,
    // rather than cutting every entry short; their lines stay.
    for (QCPGraph *optional : {soilSurface_, referenceHeads_})
        if (legend->hasItemWithPlottable(optional) && legend->minimumOuterSizeHint().width() > width())
            optional->removeFromLegend();
}

void HydrographView::showReference()
{
    const std::shared_ptr<const Hydrograph::Reference> &reference = data_->reference();
    referenceHeads_->setVisible(reference != nullptr);
    if (drawnReference_ != reference) {
        referenceColumns_.clear();
        referenceHeads_->data()->clear();
        drawnReference_ = reference;
    }
    if (!reference) {
        showLevel(referenceEquilibrium_, std::nullopt);
        return;
    }
    showReferenceHeads();
    showLevel(referenceEquilibrium_,
              reference->equilibrium ? std::optional<double>(reference->equilibrium->head) : std::nullopt);
}

void HydrographView::resizeEvent(QResizeEvent *event)
{
    SelfPaintingPlot::resizeEvent(event);
    // Whether the surface's legend entry fits depends on the width.
    levelsDrawn_ = false;
    scheduleRefresh();
}
