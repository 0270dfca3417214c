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
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/ChangeTracker.h"
#include "chart/SameBits.h"

class TChartSeries;

// How to work out a series' points later: a function and the few numbers it
// draws from. Plain data, so setting one every tick allocates nothing.
struct PendingPoints {
    using Fill = void (*)(TChartSeries &series, const PendingPoints &recipe);
    Fill fill = nullptr;
    double first = 0;
    double second = 0;
    std::int32_t count = 0;

    // Two recipes draw the same points when they are the same function of
    // the same numbers (compared bit for bit, so 0 and -0 differ).
    friend bool operator==(const PendingPoints &a, const PendingPoints &b)
    {
        return a.fill == b.fill && sameBits(a.first, b.first) && sameBits(a.second, b.second) && a.count == b.count;
    }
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
    // Moves when the points have changed since it was last read, so a view
    // can tell what it has not drawn yet. A series cleared and given the same
    // recipe again, as the root-zone line is at every tick, has not changed:
    // a recipe is compared by its inputs, never by working its points out. A
    // series cleared and left empty has changed, unless it was empty already.
    unsigned revision() const
    {
        if (touched_)
            settleRevision();
        return revision_;
    }

private:
    void insertPoint(double x, double y);
    void checkIndex(std::size_t index) const;
    // The points were edited one by one: they are no recipe's any more.
    void changed()
    {
        if (!filling_)
            becomes(false, std::nullopt);
    }
    // The points are now empty, a recipe's, or edited (neither): the next
    // revision read compares them with those of the last, and the chart hears.
    void becomes(bool empty, std::optional<PendingPoints> recipe);
    void settleRevision() const;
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
    // What the points are: empty, a recipe (worked out or not) or points
    // edited one by one (neither); and the same as of the last revision read.
    bool empty_ = true;
    std::optional<PendingPoints> recipe_;
    mutable bool revisionEmpty_ = true;
    mutable std::optional<PendingPoints> revisionRecipe_;
    mutable bool touched_ = false;
    mutable unsigned revision_ = 0;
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
