// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/HistoryCopy.h"

namespace vadorim::web {

void HistoryCopy::update(const HeadHistory *history)
{
    if (history == nullptr) {
        source_ = nullptr;
        days_.clear();
        heads_.clear();
        return;
    }
    const bool sameLayout = history == source_ && history->layoutRevision() == layout_ &&
                            history->pointCount() >= points_;
    if (sameLayout && history->pointCount() == points_)
        return;
    if (sameLayout) {
        // Only the last bucket copied can have changed, and buckets after it come.
        days_.resize(lastBucketStart_);
        heads_.resize(lastBucketStart_);
        copyFrom(*history, lastBucket_);
    } else {
        days_.clear();
        heads_.clear();
        copyFrom(*history, 0);
    }
    source_ = history;
    layout_ = history->layoutRevision();
    points_ = history->pointCount();
}

void HistoryCopy::copyFrom(const HeadHistory &history, std::size_t bucket)
{
    history.forEachPoint(bucket, [this](const HeadHistory::Point &point) {
        days_.push_back(point.x);
        heads_.push_back(point.y);
    });
    if (history.bucketCount() == 0) {
        lastBucket_ = 0;
        lastBucketStart_ = 0;
        return;
    }
    lastBucket_ = history.bucketCount() - 1;
    std::size_t inLast = 0;
    history.forEachPoint(lastBucket_, [&inLast](const HeadHistory::Point &) { ++inLast; });
    lastBucketStart_ = days_.size() - inLast;
}

void ColumnsCopy::clear()
{
    columns_.clear();
    days_.clear();
    heads_.clear();
}

void ColumnsCopy::update(const HeadHistory *history, DaysInView::Range days, int columns)
{
    if (history == nullptr) {
        clear();
        return;
    }
    const std::size_t kept = columns_.update(*history, days, columns);
    const std::vector<HeadHistory::Point> &points = columns_.points();
    if (kept == points.size() && days_.size() == points.size())
        return;
    days_.resize(kept);
    heads_.resize(kept);
    for (std::size_t k = kept; k < points.size(); ++k) {
        days_.push_back(points[k].x);
        heads_.push_back(points[k].y);
    }
}

}  // namespace vadorim::web
