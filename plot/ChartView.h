// SPDX-License-Identifier: GPL-3.0-or-later
// Chart1 on screen: draws the chart data (TChart) with QCustomPlot. The data
// tells the view when it changes; the view then asks for one queued repaint, and
// just before painting hands QCustomPlot only the series and axes that changed
// since the last picture, so the many changes of one tick make one repaint.
// Everything but the live bars is kept as one picture (QCustomPlot's paint
// buffer) and redrawn only when it changes; the live bars, which change at
// every tick, have a picture of their own beneath it, and a tick repaints only
// the part of the widget they cover.
// The titles are the chart data's Portuguese, translated as they are drawn and
// again when the language changes. On request the field is drawn under it all.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <qcustomplot.h>

#include "plot/SelfPainted.h"
#include "chart/FieldPicture.h"
#include "chart/ReferenceCurves.h"
#include "chart/TChart.h"

class FixedStepTicker;
class LiveBars;
class SeriesLegendItem;
class ValueMarks;

class ChartView : public SelfPaintingPlot {
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent = nullptr);
    ~ChartView() override;

    // Draws `chart` (Chart1's five series) from now on; nullptr detaches it. The
    // chart must outlive the view or be detached first.
    void setChart(TChart *chart);
    TChart *chart() const { return chart_; }

    // The LF(TR) and LF (N) of a run kept for comparison, drawn faded beneath
    // the series, without legend entries; none removes them. Copied.
    void setReference(const std::optional<ReferenceCurves> &curves);
    // What the view drew of it, for tests: LF(TR)'s graph, then LF (N)'s.
    QCPGraph *referenceGraph(std::size_t index) const { return referenceGraphs_[index]; }

    // The legend entry of the series at `index` of the series list.
    SeriesLegendItem *legendEntry(std::size_t index) const;
    // The marks of the drains ("0" above each point); nullptr without a chart.
    const ValueMarks *valueMarks() const { return marks_.get(); }
    // How many bars the live series handed to QCustomPlot at the last repaint.
    int drawnBarCount() const;

    // Draws the field under the curves (chart/FieldPicture.h): the soil, the
    // root band, the impermeable layer, the drain pipes and the water pooled
    // over the surface. Off at start, so the chart looks as it always has.
    void setFieldShown(bool shown);
    bool fieldShown() const { return fieldShown_; }
    // The field as last painted, for tests; none while it is hidden.
    const std::optional<FieldPicture> &paintedField() const { return paintedField_; }

protected:
    void updateLayout() override;
    void changeEvent(QEvent *event) override;
    void paintBeneathBuffers(QCPPainter &painter) override;

private:
    struct SeriesLink {
        QCPAbstractPlottable *plottable = nullptr;
        unsigned drawnRevision = 0;
        bool drawn = false;
    };

    void build();
    void addReferenceGraphs();
    void refresh() override;
    void drawLiveBars();
    // The titles in the language in use: the axes' and the legend's.
    static QString seriesTitle(const TChartSeries &series);
    void showAxisTitles();
    void retitle();
    // Hands QCustomPlot what changed since the last picture. True when the
    // picture kept in the paint buffer must be redrawn, false when at most
    // the live bars changed.
    bool takeChanges();
    bool showAxisRange(QCPAxis *axis, const TChartAxis &range);
    bool showLine(std::size_t index);
    void showBars(std::size_t index);
    bool fitLabels();
    // The field as the chart stands, when it is shown: on screen beneath the
    // bars' picture, in a saved or printed picture from its own layer.
    void paintField(QCPPainter &painter);
    void paintField(QCPPainter &painter, const FieldPicture &field);

    TChart *chart_ = nullptr;
    // The live bars, on a layer hidden from QCustomPlot's own drawing into the
    // paint buffer, and their own picture, drawn when they changed.
    QCPLayer *liveLayer_ = nullptr;
    LiveBars *liveBars_ = nullptr;
    SelfPaintedPicture livePicture_;
    QRect liveBounds_;         // what the bars cover in their picture
    QRect paintedLiveBounds_;  // what they covered at the last repaint
    bool liveStale_ = true;
    std::vector<SeriesLink> links_;
    std::optional<ReferenceCurves> reference_;
    std::array<QCPGraph *, 2> referenceGraphs_{};
    std::vector<SeriesLegendItem *> legendEntries_;
    std::unique_ptr<ValueMarks> marks_;
    QSharedPointer<FixedStepTicker> leftTicker_;
    QSharedPointer<FixedStepTicker> bottomTicker_;
    std::array<unsigned, 2> drawnAxisRevisions_{};
    bool axesDrawn_ = false;
    bool marksStale_ = true;
    // The width of a pixel column the bars were last thinned for.
    double barColumnWidth_ = 0;
    // For spacing the axis labels: the widest bottom label, measured once per text.
    QFontMetrics labelMetrics_;
    QString widestLabel_;
    int widestLabelWidth_ = 0;
    bool fieldShown_ = false;
    std::optional<FieldPicture> paintedField_;
};
