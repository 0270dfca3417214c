// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/HistoryColumns.h"

#include <algorithm>
#include <cmath>

namespace {

// The points of one column as they arrive, left to right.
class ColumnGatherer {
public:
    ColumnGatherer(std::vector<HistoryColumns::Point> &out, int columns) : out_(out), columns_(columns) {}

    void add(int column, const HistoryColumns::Point &point)
    {
        if (open_ && column == column_) {
            // Strict comparisons keep the earliest of equal extremes.
            if (point.y < low_.y)
                low_ = point;
            if (point.y > high_.y)
                high_ = point;
            last_ = point;
            return;
        }
        finish();
        open_ = true;
        column_ = column;
        first_ = low_ = high_ = last_ = point;
    }

    void finish()
    {
        if (!open_)
            return;
        open_ = false;
        // Off the chart only the points the line crosses its edges towards count.
        if (column_ < 0) {
            out_.push_back(last_);
            return;
        }
        if (column_ >= columns_) {
            out_.push_back(first_);
            return;
        }
        const bool lowFirst = low_.x <= high_.x;
        for (const HistoryColumns::Point &point : {first_, lowFirst ? low_ : high_, lowFirst ? high_ : low_, last_})
            if (out_.empty() || point.x > out_.back().x)
                out_.push_back(point);
    }

private:
    std::vector<HistoryColumns::Point> &out_;
    int columns_;
    bool open_ = false;
    int column_ = 0;
    HistoryColumns::Point first_, low_, high_, last_;
};

}  // namespace

int HistoryColumns::columnOf(double x, DaysInView::Range days, int columns)
{
    if (x < days.lower)
        return -1;
    if (x >= days.upper)
        return columns;
    const double column = std::floor((x - days.lower) / days.width() * columns);
    if (!(column >= 0))
        return 0;
    return column >= columns - 1 ? columns - 1 : int(column);
}

void HistoryColumns::clear()
{
    points_.clear();
    built_ = false;
}

std::size_t HistoryColumns::update(const HeadHistory &history, DaysInView::Range days, int columns)
{
    columns = std::max(columns, 1);
    const bool again = !built_ || days != days_ || columns != columns_ || history.layoutRevision() != layoutRevision_ ||
                       history.pointCount() < pointCount_ || history.bucketCount() <= openBucket_;
    std::size_t kept = 0;
    days_ = days;
    columns_ = columns;
    if (again || openBucket_ == 0) {
        rebuild(history);
    } else if (history.pointCount() == pointCount_) {
        kept = points_.size();
    } else {
        // Buckets before the one open at the last update are as they were; its
        // points start after the last point of the one before it.
        const int changed = column(history.lastXOfBucket(openBucket_ - 1));
        if (changed == columns_) {
            // The line left the chart on the right before: only its first point
            // there counts, and that one is kept.
            kept = points_.size();
        } else {
            const auto firstChanged = std::partition_point(
                points_.begin(), points_.end(), [this, changed](const Point &point) { return column(point.x) < changed; });
            points_.erase(firstChanged, points_.end());
            kept = points_.size();
            // Left of the chart only the last point counts: the open bucket's
            // predecessor holds the last one that could be it. In the chart,
            // every bucket with a point in the changed columns is gone through.
            std::size_t from = openBucket_ - 1;
            if (changed >= 0)
                while (from > 0 && column(history.lastXOfBucket(from - 1)) >= changed)
                    --from;
            take(history, from, changed);
        }
    }
    built_ = true;
    layoutRevision_ = history.layoutRevision();
    pointCount_ = history.pointCount();
    openBucket_ = history.bucketCount() > 0 ? history.bucketCount() - 1 : 0;
    return kept;
}

void HistoryColumns::rebuild(const HeadHistory &history)
{
    points_.clear();
    // From the bucket before the first that reaches the days on show: it holds
    // the last point left of them, if any.
    std::size_t first = 0;
    std::size_t count = history.bucketCount();
    while (count > 0) {
        const std::size_t half = count / 2;
        if (history.lastXOfBucket(first + half) < days_.lower) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    take(history, first > 0 ? first - 1 : 0, -1);
}

void HistoryColumns::take(const HeadHistory &history, std::size_t from, int firstColumn)
{
    ColumnGatherer gatherer(points_, columns_);
    bool pastTheChart = false;
    for (std::size_t bucket = from; bucket < history.bucketCount() && !pastTheChart; ++bucket)
        history.forEachPointIn(bucket, bucket + 1, [&](const Point &point) {
            const int at = column(point.x);
            if (at < firstColumn || pastTheChart)
                return;
            gatherer.add(at, point);
            pastTheChart = at == columns_;
        });
    gatherer.finish();
}
