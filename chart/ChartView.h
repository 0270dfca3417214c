// SPDX-License-Identifier: GPL-3.0-or-later
// Chart1 on screen: draws the chart data (TChart) with QCustomPlot. The data
// tells the view when it changes; the view then asks for one queued repaint, and
// just before painting hands QCustomPlot only the series and axes that changed
// since the last picture, so the many changes of one tick make one repaint.
// The titles are the chart data's Portuguese, translated as they are drawn and
// again when the language changes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <qcustomplot.h>

#include "TChart.h"

class FixedStepTicker;
class SeriesLegendItem;
class ValueMarks;

class ChartView : public QCustomPlot {
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent = nullptr);
    ~ChartView() override;

    // Draws `chart` (Chart1's five series) from now on; nullptr detaches it. The
    // chart must outlive the view or be detached first.
    void setChart(TChart *chart);
    TChart *chart() const { return chart_; }

    // The legend entry of the series at `index` of the series list.
    SeriesLegendItem *legendEntry(std::size_t index) const;
    // The marks of the drains ("0" above each point); nullptr without a chart.
    const ValueMarks *valueMarks() const { return marks_.get(); }
    // How many bars the live series handed to QCustomPlot at the last repaint.
    int drawnBarCount() const;

protected:
    void updateLayout() override;
    void changeEvent(QEvent *event) override;

private:
    struct SeriesLink {
        QCPAbstractPlottable *plottable = nullptr;
        unsigned drawnRevision = 0;
        bool drawn = false;
    };

    void build();
    // The titles in the language in use: the axes' and the legend's.
    static QString seriesTitle(const TChartSeries &series);
    void showAxisTitles();
    void retitle();
    void takeChanges();
    void showAxisRange(QCPAxis *axis, const TChartAxis &range);
    void showLine(std::size_t index);
    void showBars(std::size_t index);
    bool fitLabels();

    TChart *chart_ = nullptr;
    std::vector<SeriesLink> links_;
    std::vector<SeriesLegendItem *> legendEntries_;
    std::unique_ptr<ValueMarks> marks_;
    QSharedPointer<FixedStepTicker> leftTicker_;
    QSharedPointer<FixedStepTicker> bottomTicker_;
    std::array<unsigned, 2> drawnAxisRevisions_{};
    bool axesDrawn_ = false;
    bool marksStale_ = true;
    // What the bars were last thinned for: the data and the width of a pixel column.
    unsigned barRevision_ = 0;
    double barColumnWidth_ = 0;
    // For spacing the axis labels: the widest bottom label, measured once per text.
    QFontMetrics labelMetrics_;
    QString widestLabel_;
    int widestLabelWidth_ = 0;
};
