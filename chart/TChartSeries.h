// SPDX-License-Identifier: GPL-3.0-or-later
// One series of the chart: its title and its points, kept in ascending x.
// Clearing keeps the storage, so a series redrawn every tick stops allocating
// once it has reached its largest size.
//
// A curve redrawn every tick but shown only now and then (a speed batch shows
// the last of its ticks; vadorim-sim prints some rows) can be given as a recipe
// instead of points: the points are worked out the first time anyone reads the
// series, and not at all when a later recipe or a Clear replaces them first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "chart/ChangeTracker.h"

class TChartSeries;

// How to work out a series' points later: a function and the few numbers it
// draws from. Plain data, so setting one every tick allocates nothing.
struct PendingPoints {
    using Fill = void (*)(TChartSeries &series, const PendingPoints &recipe);
    Fill fill = nullptr;
    double first = 0;
    double second = 0;
    std::int32_t count = 0;
};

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
    // Removes every point and leaves `recipe` to draw them when they are first
    // read. The series counts as changed now, once; working the points out
    // later changes neither its revision nor the chart's changed flag.
    void setPending(const PendingPoints &recipe);

    // Adds one point, keeping x ascending: a point not left of the last one is
    // appended, any other goes in after the last point whose x is not above it.
    void AddXY(double x, double y)
    {
        resolve();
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

    std::size_t Count() const { return resolve(), x_.size(); }
    std::span<const double> XValues() const { return resolve(), x_; }
    std::span<const double> YValues() const { return resolve(), y_; }
    // Whether the points are still a recipe no one has read.
    bool pending() const { return pending_.fill != nullptr; }

    // Makes room for `count` points up front.
    void reserve(std::size_t count);
    // Bumped on every change, so a view can tell what it has not drawn yet.
    unsigned revision() const { return revision_; }

private:
    void insertPoint(double x, double y);
    void checkIndex(std::size_t index) const;
    void changed()
    {
        if (filling_)
            return;
        ++revision_;
        tracker_.mark();
    }
    // Works out the points of a pending recipe, if there is one.
    void resolve() const
    {
        if (pending_.fill != nullptr) [[unlikely]]
            fillPending();
    }
    void fillPending() const;

    ChangeTracker &tracker_;
    std::string title_;
    // Reading a series is const, and may be what works out its points.
    mutable std::vector<double> x_;
    mutable std::vector<double> y_;
    mutable PendingPoints pending_;
    mutable bool filling_ = false;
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
