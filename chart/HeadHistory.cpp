// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/HeadHistory.h"

#include <cmath>

HeadHistory::HeadHistory(std::size_t maxBuckets)
    : maxBuckets_(maxBuckets < 2 ? 2 : maxBuckets + maxBuckets % 2)
{
    buckets_.reserve(maxBuckets_);
}

bool HeadHistory::append(const Point &point)
{
    const double x = point.x;
    const double y = point.y;
    if (!std::isfinite(x) || !std::isfinite(y) || (!buckets_.empty() && x <= buckets_.back().last.x))
        return false;
    if (buckets_.empty()) {
        lowest_ = highest_ = y;
    } else {
        lowest_ = std::fmin(lowest_, y);
        highest_ = std::fmax(highest_, y);
    }
    ++pointCount_;

    if (!buckets_.empty() && inLastBucket_ < pointsPerBucket_) {
        Bucket &open = buckets_.back();
        // Strict comparisons keep the earliest of equal extremes.
        if (y < open.low.y)
            open.low = point;
        if (y > open.high.y)
            open.high = point;
        open.last = point;
        ++inLastBucket_;
        return true;
    }
    if (buckets_.size() == maxBuckets_)
        mergePairs();
    buckets_.push_back({point, point, point, point});
    inLastBucket_ = 1;
    return true;
}

void HeadHistory::mergePairs()
{
    // Every bucket is full here (the last one too), and their number is even.
    const std::size_t pairs = buckets_.size() / 2;
    for (std::size_t k = 0; k < pairs; ++k) {
        const Bucket &left = buckets_[2 * k];
        const Bucket &right = buckets_[2 * k + 1];
        Bucket merged{left.first, left.low, left.high, right.last};
        if (right.low.y < merged.low.y)
            merged.low = right.low;
        if (right.high.y > merged.high.y)
            merged.high = right.high;
        buckets_[k] = merged;
    }
    buckets_.resize(pairs);
    pointsPerBucket_ *= 2;
    inLastBucket_ = pointsPerBucket_;
    ++layoutRevision_;
}

void HeadHistory::clear()
{
    buckets_.clear();
    pointsPerBucket_ = 1;
    inLastBucket_ = 0;
    pointCount_ = 0;
    lowest_ = highest_ = 0;
    ++layoutRevision_;
}
