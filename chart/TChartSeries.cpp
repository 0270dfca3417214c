// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/TChartSeries.h"

#include <algorithm>

#include "chart/ChartError.h"

TChartSeries::TChartSeries(ChangeTracker &tracker, std::string title)
    : tracker_(tracker), title_(std::move(title))
{
}

void TChartSeries::Clear()
{
    // Any recipe not yet read is dropped without being run.
    pending_ = {};
    x_.clear();
    y_.clear();
    // Clearing a series that is already empty marks nothing, so neither its revision nor the
    // chart's changed flag moves.
    if (!empty_)
        becomes(true, std::nullopt);
}

void TChartSeries::setPending(const PendingPoints &recipe)
{
    x_.clear();
    y_.clear();
    pending_ = recipe;
    // The series is marked on every call, even when the recipe is the same. settleRevision later
    // decides whether the revision actually moves.
    becomes(false, recipe);
}

void TChartSeries::becomes(bool empty, std::optional<PendingPoints> recipe)
{
    empty_ = empty;
    recipe_ = recipe;
    touched_ = true;
    tracker_.mark();
}

void TChartSeries::settleRevision() const
{
    touched_ = false;
    // Example: a series holding recipe R is read at revision n, then cleared and given R again.
    // recipe_ equals revisionRecipe_, so the revision stays n. Points edited one by one carry no
    // recipe and always count as new.
    const bool same = empty_ ? revisionEmpty_ : (recipe_ && revisionRecipe_ && *recipe_ == *revisionRecipe_);
    if (!same)
        ++revision_;
    revisionEmpty_ = empty_;
    revisionRecipe_ = recipe_;
}

void TChartSeries::fillPending() const
{
    // The recipe is taken off first, so the points it adds go straight in.
    const PendingPoints recipe = pending_;
    // pending_ is reset before fill runs, so the AddXY calls inside it find no recipe to resolve.
    // filling_ keeps changed() from turning the recipe's points into edited ones.
    pending_ = {};
    auto &self = const_cast<TChartSeries &>(*this);
    self.filling_ = true;
    try {
        recipe.fill(self, recipe);
    } catch (...) {
        // If fill throws, the flag is restored and the exception passes on; the recipe is not run
        // again.
        self.filling_ = false;
        throw;
    }
    self.filling_ = false;
}

void TChartSeries::insertPoint(double x, double y)
{
    // After the last point whose x is not above the new one.
    const auto at = std::upper_bound(x_.begin(), x_.end(), x) - x_.begin();
    x_.insert(x_.begin() + at, x);
    y_.insert(y_.begin() + at, y);
}

void TChartSeries::SetXValue(std::size_t index, double value)
{
    // A pending recipe's points are worked out before the index is checked against them.
    resolve();
    checkIndex(index);
    if (sameBits(x_[index], value))
        return;
    x_[index] = value;
    changed();
}

void TChartSeries::SetYValue(std::size_t index, double value)
{
    resolve();
    checkIndex(index);
    if (sameBits(y_[index], value))
        return;
    y_[index] = value;
    changed();
}

void TChartSeries::reserve(std::size_t count)
{
    x_.reserve(count);
    y_.reserve(count);
}

void TChartSeries::checkIndex(std::size_t index) const
{
    if (index >= x_.size())
        throw ChartError("List index out of bounds (" + std::to_string(index) + ")");
}
