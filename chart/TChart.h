// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as data: two axes with checked ranges and the list of series.
// Nothing here draws. Every change marks the chart as changed and, the first
// time after it was last drawn, tells one listener, so a view can schedule a
// single repaint for the many changes of one tick.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "chart/ChangeTracker.h"
#include "chart/TChartAxis.h"
#include "chart/TChartSeries.h"

class TChart {
public:
    TChart();
    TChart(const TChart &) = delete;
    TChart &operator=(const TChart &) = delete;

private:
    ChangeTracker tracker_;  // before the axes, which hold on to it

public:
    TChartAxis LeftAxis;
    TChartAxis BottomAxis;

    // While loading, the axes take any range without checking it.
    void beginLoad() { loading_ = true; }
    void endLoad() { loading_ = false; }
    bool loading() const { return loading_; }

    template <class Series>
    Series &addSeries(std::string title)
    {
        auto owned = std::make_unique<Series>(tracker_, std::move(title));
        Series &series = *owned;
        seriesList_.push_back(std::move(owned));
        tracker_.mark();
        return series;
    }

    std::size_t SeriesCount() const { return seriesList_.size(); }
    // The series at position `index` of the series list; throws ChartError when there is none.
    TChartSeries &SeriesList(std::size_t index);
    const TChartSeries &SeriesList(std::size_t index) const;

    // Called once whenever the chart goes from drawn to changed.
    void setChangeListener(std::function<void()> listener) { tracker_.setListener(std::move(listener)); }
    // The listener hears of the changes made between these once, at the
    // outermost release (or at a flush): the session holds it over a handler.
    void holdNotices() { tracker_.hold(); }
    void releaseNotices() { tracker_.release(); }
    void flushNotices() { tracker_.flush(); }
    bool changed() const { return tracker_.changed(); }
    // The view calls this when it has taken every change into its picture.
    void clearChanged() { tracker_.clear(); }

private:
    std::vector<std::unique_ptr<TChartSeries>> seriesList_;
    bool loading_ = false;
};
