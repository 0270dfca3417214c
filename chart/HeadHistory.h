// SPDX-License-Identifier: GPL-3.0-or-later
// A run's heads over time in bounded memory, however long the run lasts.
// Points arrive left to right, one per tick. They are kept in buckets of
// consecutive points; each bucket remembers its first, lowest, highest and last
// point, so a line through those has exactly the peaks, troughs and ends of the
// full line. When every bucket is in use, neighbouring buckets merge in pairs
// and each covers twice as many points, so the storage never grows past
// `maxBuckets` buckets, fixed when the history is made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class HeadHistory {
public:
    struct Point {
        double x;  // days since the run started
        double y;  // head, m
        // What the model held after the same tick, kept for the exported table
        // (the drawing reads x and y only): the head at the start of the
        // current fall, m, and the recharges counted in the run so far.
        double h0 = 0;
        std::int32_t irrigations = 0;
        friend bool operator==(const Point &, const Point &) = default;
    };

    // 8192 buckets of 128 bytes: 1 MiB, and at least 4096 buckets of detail,
    // several for every pixel column a chart can give them.
    static constexpr std::size_t kDefaultMaxBuckets = std::size_t(1) << 13;

    // `maxBuckets` is rounded up to an even number of at least 2. The storage
    // for all of them is taken here, so appending never allocates.
    explicit HeadHistory(std::size_t maxBuckets = kDefaultMaxBuckets);

    // Adds the point after the last one. A point whose x or y is not finite,
    // or that does not lie right of the last one, would break the order every
    // drawing relies on: it is refused and false returned.
    bool append(const Point &point);
    bool append(double x, double y) { return append(Point{x, y}); }
    // Forgets every point; the storage stays.
    void clear();

    std::uint64_t pointCount() const { return pointCount_; }
    std::size_t bucketCount() const { return buckets_.size(); }
    std::size_t maxBuckets() const { return maxBuckets_; }
    // How many appended points each bucket stands for: 1, then 2, 4, ...
    std::uint64_t pointsPerBucket() const { return pointsPerBucket_; }
    // Bumped whenever earlier buckets change (a merge or clear), so a view
    // that handed over the buckets before the last one must start again.
    unsigned layoutRevision() const { return layoutRevision_; }

    bool empty() const { return buckets_.empty(); }
    double lowestY() const { return lowest_; }    // over every point since clear; 0 when empty
    double highestY() const { return highest_; }  // idem
    double lastX() const { return buckets_.empty() ? 0 : buckets_.back().last.x; }
    double lastY() const { return buckets_.empty() ? 0 : buckets_.back().last.y; }
    // The x of the last point of bucket `bucket` (< bucketCount()).
    double lastXOfBucket(std::size_t bucket) const { return buckets_[bucket].last.x; }

    // Hands `take(Point)` the points worth drawing for buckets `fromBucket`
    // onwards, in ascending x: each bucket's distinct kept points in x order.
    template <class Take>
    void forEachPoint(std::size_t fromBucket, Take take) const
    {
        forEachPointIn(fromBucket, buckets_.size(), take);
    }
    // The same for buckets `fromBucket` up to, not including, `toBucket`.
    template <class Take>
    void forEachPointIn(std::size_t fromBucket, std::size_t toBucket, Take take) const
    {
        for (std::size_t b = fromBucket; b < toBucket && b < buckets_.size(); ++b)
            emitBucket(buckets_[b], take);
    }

    // The bytes this history holds, storage reserved included.
    std::size_t memoryBytes() const { return sizeof(*this) + buckets_.capacity() * sizeof(Bucket); }
    // The most a history of `maxBuckets` buckets can ever hold.
    static constexpr std::size_t memoryBound(std::size_t maxBuckets)
    {
        return sizeof(HeadHistory) + maxBuckets * sizeof(Bucket);
    }

private:
    struct Bucket {
        Point first;
        Point low;
        Point high;
        Point last;
    };

    template <class Take>
    static void emitBucket(const Bucket &bucket, Take &take)
    {
        // Low and high lie between first and last; order those two by x. No two
        // appended points share an x, so an equal x is the same point kept twice.
        const bool lowFirst = bucket.low.x <= bucket.high.x;
        const Point ordered[4] = {bucket.first, lowFirst ? bucket.low : bucket.high,
                                  lowFirst ? bucket.high : bucket.low, bucket.last};
        take(ordered[0]);
        for (int k = 1; k < 4; ++k)
            if (ordered[k].x != ordered[k - 1].x && ordered[k].x != ordered[0].x)
                take(ordered[k]);
    }

    void mergePairs();

    std::vector<Bucket> buckets_;
    std::size_t maxBuckets_;
    std::uint64_t pointsPerBucket_ = 1;
    std::uint64_t inLastBucket_ = 0;  // points in the last bucket so far
    std::uint64_t pointCount_ = 0;
    double lowest_ = 0;
    double highest_ = 0;
    unsigned layoutRevision_ = 0;
};
