#include "TChartSeries.h"

#include <algorithm>

#include "ChartError.h"
#include "TChart.h"

TChartSeries::TChartSeries(TChart &owner, std::string title)
    : owner_(owner), title_(std::move(title))
{
}

void TChartSeries::Clear()
{
    x_.clear();
    y_.clear();
    changed();
}

void TChartSeries::AddXY(double x, double y)
{
    // The common case: points arrive left to right.
    if (x_.empty() || !(x < x_.back())) {
        x_.push_back(x);
        y_.push_back(y);
    } else {
        const auto at = std::upper_bound(x_.begin(), x_.end(), x) - x_.begin();
        x_.insert(x_.begin() + at, x);
        y_.insert(y_.begin() + at, y);
    }
    changed();
}

void TChartSeries::SetXValue(std::size_t index, double value)
{
    checkIndex(index);
    x_[index] = value;
    changed();
}

void TChartSeries::SetYValue(std::size_t index, double value)
{
    checkIndex(index);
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

void TChartSeries::changed()
{
    ++revision_;
    owner_.markChanged();
}
