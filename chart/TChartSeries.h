// SPDX-License-Identifier: GPL-3.0-or-later
// One series of the chart: its title and its points, kept in ascending x.
// Clearing keeps the storage, so a series redrawn every tick stops allocating
// once it has reached its largest size.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "ChangeTracker.h"

class TChartSeries {
public:
    enum class Kind { Bar, Line };

    TChartSeries(ChangeTracker &tracker, std::string title);
    virtual ~TChartSeries() = default;
    TChartSeries(const TChartSeries &) = delete;
    TChartSeries &operator=(const TChartSeries &) = delete;

    virtual Kind kind() const = 0;
    const std::string &Title() const { return title_; }

    // Removes every point.
    void Clear();
    // Adds one point, keeping x ascending: a point not left of the last one is
    // appended, any other goes in after the last point whose x is not above it.
    void AddXY(double x, double y)
    {
        // The common case, kept inline: points arrive left to right.
        if (x_.empty() || !(x < x_.back())) {
            x_.push_back(x);
            y_.push_back(y);
        } else {
            insertPoint(x, y);
        }
        changed();
    }
    // Overwrite x or y of existing point `index`; throws ChartError when there is none.
    void SetXValue(std::size_t index, double value);
    void SetYValue(std::size_t index, double value);

    std::size_t Count() const { return x_.size(); }
    std::span<const double> XValues() const { return x_; }
    std::span<const double> YValues() const { return y_; }

    // Makes room for `count` points up front.
    void reserve(std::size_t count);
    // Bumped on every change, so a view can tell what it has not drawn yet.
    unsigned revision() const { return revision_; }

private:
    void insertPoint(double x, double y);
    void checkIndex(std::size_t index) const;
    void changed()
    {
        ++revision_;
        tracker_.mark();
    }

    ChangeTracker &tracker_;
    std::string title_;
    std::vector<double> x_;
    std::vector<double> y_;
    unsigned revision_ = 0;
};

// The live water table is drawn as bars rising from y = 0.
class TBarSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;
    Kind kind() const override { return Kind::Bar; }
};

class TLineSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;
    Kind kind() const override { return Kind::Line; }
};
