// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ChartView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QCoreApplication>

#include "chart/BarThinning.h"
#include "chart/Chart1Layout.h"
#include "chart/Chart1Style.h"
#include "chart/FieldLooks.h"
#include "plot/ChartAxis.h"
#include "plot/ChartPainting.h"
#include "plot/DottedLineGraph.h"
#include "plot/FixedStepTicker.h"
#include "plot/SelfPainted.h"
#include "plot/SeriesLegendItem.h"
#include "plot/ValueMarks.h"

namespace {

// Axis ends beyond this are drawn at it: QCustomPlot refuses ranges near the
// limits of a double, and no picture shows the difference.
constexpr double kLargestAxisEnd = 1e200;

constexpr int kLabelGap = 4;  // pixels kept free between two axis labels

void styleAxis(QCPAxis *axis, const ChartAxisStyle &style, const QSharedPointer<FixedStepTicker> &ticker)
{
    styleAxisTextAndLines(axis);
    axis->setTickLength(0, style.tickLength);
    axis->setSubTickLength(0, style.minorTickLength);
    axis->grid()->setVisible(false);
    axis->grid()->setSubGridVisible(false);
    axis->setTicker(ticker);
}

}  // namespace

// The live bars, which the view paints itself.
// The field in a picture QCustomPlot draws itself (saved or printed), on a
// layer of its own beneath the bars; on screen the view paints it.
class FieldLayerable : public QCPLayerable {
public:
    FieldLayerable(QCustomPlot *plot, std::function<void(QCPPainter &)> paint)
        : QCPLayerable(plot), paint_(std::move(paint))
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter *) const override {}
    void draw(QCPPainter *painter) override { paint_(*painter); }

private:
    std::function<void(QCPPainter &)> paint_;
};

class LiveBars : public SelfPaintedPlottable<QCPBars> {
public:
    using SelfPaintedPlottable::SelfPaintedPlottable;

    // The pixels the bars cover within the plot, with a pixel's margin for
    // the rounding of unsmoothed fills; empty without bars.
    QRect pixelBounds() const
    {
        QRectF box;
        for (auto bar = mDataContainer->constBegin(); bar != mDataContainer->constEnd(); ++bar)
            box |= getBarRect(bar->key, bar->value);
        if (box.isNull())
            return {};
        return clippedPixelArea(box, plotArea(), 1);
    }
};

ChartView::ChartView(QWidget *parent)
    : SelfPaintingPlot(parent),
      leftTicker_(new FixedStepTicker(chart1::leftAxisStyle().labelStep, chart1::leftAxisStyle().minorTickCount)),
      bottomTicker_(new FixedStepTicker(chart1::bottomAxisStyle().labelStep, chart1::bottomAxisStyle().minorTickCount)),
      labelMetrics_(chartTextFont())
{
    setFocusPolicy(Qt::StrongFocus);
    // The chart fills every one of its pixels with its background, so nothing
    // beneath it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackground(toQColor(chart1::kBackground));
    setPlottingHint(QCP::phFastPolylines, true);
    // Nothing is drawn on the overlay: one paint buffer for everything instead
    // of a second, empty one to clear and blend at every repaint.
    layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    // The live bars lie beneath every curve, mark, axis and the legend, and
    // above the background and the grid, which draw nothing here. Their layer
    // is hidden, so the paint buffer holds everything else; the bars have a
    // picture of their own, drawn when they change and laid beneath the
    // buffer at each repaint.
    liveLayer_ = addSelfPaintedLayer(QStringLiteral("live"), layer(QStringLiteral("grid")), QCustomPlot::limAbove);
    QCPLayer *fieldLayer = addSelfPaintedLayer(QStringLiteral("field"), liveLayer_, QCustomPlot::limBelow);
    (new FieldLayerable(this, [this](QCPPainter &painter) { paintField(painter); }))->setLayer(fieldLayer);
    // The curves of a run kept for comparison lie beneath the series' curves.
    addLayer(QStringLiteral("reference"), layer(QStringLiteral("main")), QCustomPlot::limBelow);
    setAutoAddPlottableToLegend(false);

    // Axes that keep the pictures of all their labels between repaints.
    xAxis = ChartAxis::replace(*this, QCPAxis::atBottom);
    yAxis = ChartAxis::replace(*this, QCPAxis::atLeft);
    styleAxis(yAxis, chart1::leftAxisStyle(), leftTicker_);
    styleAxis(xAxis, chart1::bottomAxisStyle(), bottomTicker_);
    showAxisTitles();

    // The legend stands at the right of the plot, at its top.
    axisRect()->insetLayout()->take(legend);
    auto *side = new QCPLayoutGrid;
    plotLayout()->addElement(0, 1, side);
    plotLayout()->setColumnStretchFactor(1, 0.001);
    side->addElement(0, 0, legend);
    side->addElement(1, 0, new QCPLayoutElement(this));
    side->setRowStretchFactor(0, 0.001);
    side->setMargins(QMargins(0, 12, 8, 0));
    legend->setVisible(true);
    legend->setFont(chartTextFont());
    legend->setTextColor(toQColor(chart1::kTextColour));
    legend->setBorderPen(QPen(Qt::black, 1));
    legend->setBrush(Qt::white);
    legend->setIconSize(24, 12);
    legend->setSelectableParts(QCPLegend::spNone);

    connect(this, &QCustomPlot::beforeReplot, this, &ChartView::takeChanges);
    // A whole replot may move the axes or resize the plot; it repaints before
    // it ends (at once, QCustomPlot's default), so the bars are marked as it starts.
    connect(this, &QCustomPlot::beforeReplot, this, [this] { liveStale_ = true; });
}

ChartView::~ChartView()
{
    setChart(nullptr);
}

void ChartView::setChart(TChart *chart)
{
    if (chart_)
        chart_->setChangeListener({});
    chart_ = chart;
    build();
    if (chart_) {
        chart_->setChangeListener([this] { scheduleRefresh(); });
        replot(QCustomPlot::rpQueuedReplot);
    }
}

void ChartView::build()
{
    clearPlottables();
    clearItems();
    legend->clearItems();
    links_.clear();
    referenceGraphs_ = {};
    legendEntries_.clear();
    marks_.reset();
    liveBars_ = nullptr;
    axesDrawn_ = false;
    if (!chart_)
        return;

    for (std::size_t index = 0; index < chart_->SeriesCount(); ++index) {
        const TChartSeries &series = chart_->SeriesList(index);
        const ChartSeriesStyle &style = chart1::seriesStyle(index);
        QCPAbstractPlottable *plottable = nullptr;
        if (series.kind() == TChartSeries::Kind::Bar) {
            auto *bars = new LiveBars(xAxis, yAxis);
            bars->setLayer(liveLayer_);
            liveBars_ = bars;
            bars->setPen(Qt::NoPen);
            bars->setBrush(toQColor(style.colour));
            bars->setBaseValue(0);
            plottable = bars;
        } else {
            auto *graph = new DottedLineGraph(xAxis, yAxis);
            graph->setPen(toQPen(style.line));
            graph->setLineStyle(QCPGraph::lsLine);
            if (style.pointHalfSize > 0) {
                const QColor colour = toQColor(style.colour);
                graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, colour, colour, 2 * style.pointHalfSize));
            }
            plottable = graph;
        }
        // Lines and bars on whole pixels, which is also what lets the thick
        // dotted lines be drawn dot by dot; only the round point symbols are smoothed.
        plottable->setAntialiased(false);
        plottable->setAntialiasedFill(false);
        plottable->setAntialiasedScatters(true);
        plottable->setSelectable(QCP::stNone);
        const QString title = seriesTitle(series);
        plottable->setName(title);
        links_.push_back({plottable});

        auto *entry = new SeriesLegendItem(legend, title, style);
        legend->addItem(entry);
        legendEntries_.push_back(entry);
        if (style.valueMarks)
            marks_ = std::make_unique<ValueMarks>(*this, style.pointHalfSize);
    }
    addReferenceGraphs();
    barColumnWidth_ = 0;
}

void ChartView::addReferenceGraphs()
{
    // In the series' own pens, faded, on a layer beneath the series.
    const std::size_t kept[] = {kIntervalSeries, kCheckDaySeries};
    for (std::size_t k = 0; k < referenceGraphs_.size(); ++k) {
        auto *graph = new QCPGraph(xAxis, yAxis);
        QPen pen = toQPen(chart1::seriesStyle(kept[k]).line);
        QColor faded = pen.color();
        faded.setAlpha(chart1::kReferenceAlpha);
        pen.setColor(faded);
        graph->setPen(pen);
        graph->setLayer(QStringLiteral("reference"));
        graph->setAntialiased(false);
        graph->setSelectable(QCP::stNone);
        referenceGraphs_[k] = graph;
    }
    setReference(std::optional<ReferenceCurves>(std::move(reference_)));
}

void ChartView::setReference(const std::optional<ReferenceCurves> &curves)
{
    reference_ = curves;
    if (!referenceGraphs_[0])
        return;
    const ReferenceCurves::Curve *kept[] = {curves ? &curves->recharge : nullptr, curves ? &curves->checkDay : nullptr};
    for (std::size_t k = 0; k < referenceGraphs_.size(); ++k) {
        QVector<QCPGraphData> points;
        if (kept[k])
            for (std::size_t i = 0; i < kept[k]->x.size(); ++i)
                points.append(QCPGraphData(kept[k]->x[i], kept[k]->y[i]));
        referenceGraphs_[k]->data()->set(points, true);
        referenceGraphs_[k]->setVisible(!points.isEmpty());
    }
    replot(QCustomPlot::rpQueuedReplot);
}

SeriesLegendItem *ChartView::legendEntry(std::size_t index) const
{
    return index < legendEntries_.size() ? legendEntries_[index] : nullptr;
}

int ChartView::drawnBarCount() const
{
    for (const SeriesLink &link : links_)
        if (auto *bars = qobject_cast<QCPBars *>(link.plottable))
            return bars->data()->size();
    return 0;
}

bool ChartView::showAxisRange(QCPAxis *axis, const TChartAxis &range)
{
    double lower = std::clamp(range.Minimum(), -kLargestAxisEnd, kLargestAxisEnd);
    double upper = std::clamp(range.Maximum(), -kLargestAxisEnd, kLargestAxisEnd);
    // An empty range (both ends equal, as right after start-up) is drawn one
    // unit either side of its value, so what stands at that value stays in view.
    if (!(upper > lower) || !QCPRange::validRange(lower, upper)) {
        const double pad = std::max(1.0, 1e-6 * std::max(std::abs(lower), std::abs(upper)));
        lower -= pad;
        upper += pad;
    }
    if (axis->range() == QCPRange(lower, upper))
        return false;
    axis->setRange(lower, upper);
    return true;
}

void ChartView::setFieldShown(bool shown)
{
    if (fieldShown_ == shown)
        return;
    fieldShown_ = shown;
    if (!shown)
        paintedField_.reset();
    replot(QCustomPlot::rpQueuedReplot);
}

void ChartView::refresh()
{
    // The field's pool lies outside what the bars cover: a field that changed
    // has the whole widget painted again.
    const bool fieldChanged = fieldShown_ && chart_ && paintedField_ != fieldPicture(*chart_);
    if (takeChanges() || fieldChanged)
        replot(QCustomPlot::rpRefreshHint);
    else if (liveBars_ && liveStale_)
        // Only the bars moved: what they covered at the last repaint and what
        // they cover now are painted again, the rest of the widget stays.
        update(paintedLiveBounds_ | liveBars_->pixelBounds());
}

bool ChartView::takeChanges()
{
    if (!chart_)
        return false;
    bool pictureChanged = false;
    // The picture is kept at the screen's device pixel ratio, also after the
    // window moved to a screen of another scale.
    if (bufferDevicePixelRatio() != devicePixelRatioF()) {
        setBufferDevicePixelRatio(devicePixelRatioF());
        pictureChanged = true;
    }
    // A range's revision moves only when the model set it to other values.
    const std::array<unsigned, 2> axisRevisions = {chart_->LeftAxis.revision(), chart_->BottomAxis.revision()};
    bool axesChanged = !axesDrawn_;
    if (!axesDrawn_ || axisRevisions != drawnAxisRevisions_) {
        axesChanged |= showAxisRange(yAxis, chart_->LeftAxis);
        axesChanged |= showAxisRange(xAxis, chart_->BottomAxis);
        drawnAxisRevisions_ = axisRevisions;
        axesDrawn_ = true;
    }
    pictureChanged |= axesChanged;
    for (std::size_t index = 0; index < links_.size(); ++index) {
        SeriesLink &link = links_[index];
        const TChartSeries &series = chart_->SeriesList(index);
        if (link.drawn && link.drawnRevision == series.revision())
            continue;
        if (series.kind() == TChartSeries::Kind::Bar) {
            // Thinned for the plot's width in pixels, known once a layout ran;
            // updateLayout thins them again whenever that width changes.
            showBars(index);
            continue;
        }
        const bool lineChanged = showLine(index) || !link.drawn;
        link.drawn = true;
        link.drawnRevision = series.revision();
        pictureChanged |= lineChanged;
        if (lineChanged && chart1::seriesStyle(index).valueMarks)
            marksStale_ = true;
    }
    if (marks_ && (marksStale_ || axesChanged)) {
        const TChartSeries &drains = chart_->SeriesList(kDrainSeries);
        marks_->update(drains.XValues(), drains.YValues(), locale());
        marksStale_ = false;
        pictureChanged = true;
    }
    chart_->clearChanged();
    return pictureChanged;
}

bool ChartView::showLine(std::size_t index)
{
    const TChartSeries &series = chart_->SeriesList(index);
    const auto x = series.XValues();
    const auto y = series.YValues();
    QVector<QCPGraphData> points;
    points.reserve(qsizetype(x.size()));
    // A run of points at one height draws as a single segment: the line, and
    // its dots, come out the same, with far fewer segments to stroke.
    for (std::size_t k = 0; k < x.size(); ++k) {
        const bool insideFlatRun = k > 0 && k + 1 < x.size() && y[k - 1] == y[k] && y[k + 1] == y[k];
        if (!insideFlatRun)
            points.append(QCPGraphData(x[k], y[k]));
    }
    // A snapshot drawn again point by point often has the points it had.
    auto *graph = static_cast<QCPGraph *>(links_[index].plottable);
    const QCPGraphDataContainer &shown = *graph->data();
    const auto samePoint = [](const QCPGraphData &a, const QCPGraphData &b) {
        return a.key == b.key && a.value == b.value;
    };
    if (std::equal(points.cbegin(), points.cend(), shown.constBegin(), shown.constEnd(), samePoint))
        return false;
    // The graph shares the vector rather than copying it.
    graph->data()->set(points, true);
    return true;
}

void ChartView::showBars(std::size_t index)
{
    SeriesLink &link = links_[index];
    const TChartSeries &series = chart_->SeriesList(index);
    const int columns = std::max(1, axisRect()->width());
    const double columnWidth = xAxis->range().size() / columns;
    if (link.drawn && link.drawnRevision == series.revision() && columnWidth == barColumnWidth_)
        return;

    const auto x = series.XValues();
    const auto y = series.YValues();
    QVector<QCPBarsData> shown;
    shown.reserve(qsizetype(std::min<std::size_t>(x.size(), 2 * std::size_t(columns) + 2)));
    thinBars(x, y, columnWidth, [&shown](double key, double value) { shown.append(QCPBarsData(key, value)); });
    auto *bars = static_cast<QCPBars *>(link.plottable);
    bars->data()->set(shown, true);

    // Bars are a share of the space between neighbouring points wide, but never
    // thinner than one pixel, so a dense curve still draws as a filled area.
    const double spacing = x.size() >= 2 ? (x.back() - x.front()) / double(x.size() - 1) : xAxis->range().size();
    const double width = chart1::seriesStyle(index).barWidthRatio * spacing;
    if (width >= columnWidth) {
        bars->setWidthType(QCPBars::wtPlotCoords);
        bars->setWidth(width);
    } else {
        bars->setWidthType(QCPBars::wtAbsolute);
        bars->setWidth(1);
    }
    link.drawn = true;
    link.drawnRevision = series.revision();
    barColumnWidth_ = columnWidth;
    liveStale_ = true;
}

bool ChartView::fitLabels()
{
    // As many labels as fit without touching; the tickers round the step up to
    // a multiple of the label step when fewer fit.
    const int leftCount = std::max(1, axisRect()->height() / (labelMetrics_.height() + kLabelGap));
    const QCPRange keys = xAxis->range();
    const double widest = std::max(std::abs(keys.lower), std::abs(keys.upper));
    const QString widestLabel = locale().toString(keys.lower < 0 ? -widest : widest, 'g', 6);
    if (widestLabel != widestLabel_) {
        widestLabel_ = widestLabel;
        widestLabelWidth_ = labelMetrics_.horizontalAdvance(widestLabel);
    }
    const int bottomCount = std::max(1, axisRect()->width() / (widestLabelWidth_ + 3 * kLabelGap));
    const bool changed = leftTicker_->tickCount() != leftCount || bottomTicker_->tickCount() != bottomCount;
    leftTicker_->setTickCount(leftCount);
    bottomTicker_->setTickCount(bottomCount);
    return changed;
}

void ChartView::updateLayout()
{
    SelfPaintingPlot::updateLayout();
    // Label spacing and bar thinning depend on the plot's size in pixels, which
    // is only known once the layout has run.
    if (fitLabels())
        SelfPaintingPlot::updateLayout();
    if (!chart_)
        return;
    for (std::size_t index = 0; index < links_.size(); ++index)
        if (chart_->SeriesList(index).kind() == TChartSeries::Kind::Bar)
            showBars(index);
}

void ChartView::paintBeneathBuffers(QCPPainter &painter)
{
    paintField(painter);
    if (!liveBars_)
        return;
    if (liveStale_)
        drawLiveBars();
    painter.save();
    painter.setClipRect(liveBounds_, Qt::IntersectClip);
    painter.drawPixmap(0, 0, livePicture_.pixmap());
    painter.restore();
    paintedLiveBounds_ = liveBounds_;
}

void ChartView::paintField(QCPPainter &painter)
{
    if (!fieldShown_ || !chart_)
        return;
    paintedField_ = fieldPicture(*chart_);
    paintField(painter, *paintedField_);
}

void ChartView::paintField(QCPPainter &painter, const FieldPicture &field)
{
    const QRect rect = axisRect()->rect();
    const auto px = [this](double x) { return xAxis->coordToPixel(x); };
    const auto py = [this](double y) { return yAxis->coordToPixel(y); };
    const double x0 = px(field.left);
    const double x1 = px(field.right);
    const double surface = py(field.surface);
    const double barrier = py(field.barrier);
    painter.save();
    // The axis rectangle, and the margin over it where water pools.
    painter.setClipRect(rect.adjusted(0, -rect.top(), 0, 0));
    painter.setPen(Qt::NoPen);
    const auto fill = [&](ChartRgb colour, double top, double bottom) {
        if (bottom > top)
            painter.fillRect(QRectF(x0, top, x1 - x0, bottom - top), toQColor(colour));
    };
    fill(field_looks::kSoil, surface, barrier);
    fill(field_looks::kSaturated, std::max(surface, py(std::min(0.0, field.surface))), barrier);
    if (field.rootLine)
        fill(field_looks::kRootBand, surface, py(std::max(field.barrier, *field.rootLine)));

    // The impermeable layer: a line along the bottom, hatched above it.
    painter.setPen(QPen(toQColor(field_looks::kBarrier), 1));
    for (double x = x0 - 8; x < x1; x += 8)
        painter.drawLine(QPointF(x, barrier), QPointF(x + 6, barrier - 6));
    fill(field_looks::kBarrier, barrier - 2, barrier);

    // Pooled water in the margin over the surface: the model says that it
    // pools, not how deep.
    if (field.pooled) {
        // The margin over the plot is the air; the pool stays inside it, its
        // top line shown.
        const double depth = std::max(
            2.0, std::min(std::round(rect.height() * field_looks::kAirShare * field_looks::kPoolShare), surface - 2));
        const double left = std::min(px(field.pooled->from), px(field.pooled->to) - 3);
        const double right = std::max(px(field.pooled->to), px(field.pooled->from) + 3);
        QColor water = toQColor(field_looks::kPool);
        water.setAlphaF(0.4);
        painter.fillRect(QRectF(left, surface - depth, right - left, depth), water);
        painter.setPen(QPen(toQColor(field_looks::kPool), 2));
        painter.drawLine(QPointF(left, surface - depth), QPointF(right, surface - depth));
    }
    painter.setPen(Qt::NoPen);
    fill(field_looks::kSurface, surface - 1, surface + 2);

    // The drain pipes: a ring round each drain's place.
    painter.setPen(QPen(toQColor(field_looks::kDrainPipe), 2));
    painter.setBrush(toQColor(chart1::kBackground));
    const double radius = field_looks::kDrainPipeRadius;
    for (const FieldPicture::Point &drain : field.drains)
        painter.drawEllipse(QPointF(px(drain.x), py(drain.y)), radius, radius);
    painter.restore();
}

void ChartView::drawLiveBars()
{
    QCPPainter painter(&livePicture_.prepare(viewport().size(), bufferDevicePixelRatio(), liveBounds_));
    liveBars_->paintOnto(&painter);
    liveBounds_ = liveBars_->pixelBounds();
    liveStale_ = false;
}

void ChartView::changeEvent(QEvent *event)
{
    SelfPaintingPlot::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        marksStale_ = true;
        scheduleRefresh();
    }
    if (event->type() == QEvent::LanguageChange)
        retitle();
}

QString ChartView::seriesTitle(const TChartSeries &series)
{
    return QCoreApplication::translate(kChart1Context, series.Title().c_str());
}

void ChartView::showAxisTitles()
{
    const auto title = [](const ChartAxisStyle &style) {
        return QCoreApplication::translate(kChart1Context, std::string(style.title).c_str());
    };
    yAxis->setLabel(title(chart1::leftAxisStyle()));
    xAxis->setLabel(title(chart1::bottomAxisStyle()));
}

void ChartView::retitle()
{
    showAxisTitles();
    if (chart_) {
        for (std::size_t index = 0; index < links_.size() && index < chart_->SeriesCount(); ++index) {
            const QString title = seriesTitle(chart_->SeriesList(index));
            links_[index].plottable->setName(title);
            legendEntries_[index]->setTitle(title);
        }
    }
    replot(QCustomPlot::rpQueuedReplot);
}
