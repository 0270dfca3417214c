// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded head history: every point kept while there is room, then the
// first, lowest, highest and last point of every bucket exact however often it
// thinned itself, memory fixed by its bucket count, and bad points refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "chart/HeadHistory.h"

namespace {

using Point = HeadHistory::Point;

std::vector<Point> drawn(const HeadHistory &history, std::size_t fromBucket = 0)
{
    std::vector<Point> points;
    history.forEachPoint(fromBucket, [&points](Point point) { points.push_back(point); });
    return points;
}

// Heads like a run's: a jump at each recharge, then a fall, cycle after cycle.
double sawtooth(std::size_t k)
{
    const std::size_t cycle = k / 701;
    const double peak = 0.5 - 0.3 * std::exp(-0.3 * double(cycle));
    return peak * std::exp(-0.08 * double(k % 701) / 100.0);
}

struct Signal {
    const char *name;
    std::function<double(std::size_t)> head;
};

std::vector<Signal> signals()
{
    static std::mt19937_64 random(7);
    static std::vector<double> noise = [] {
        std::vector<double> values(50000);
        std::uniform_real_distribution<double> spread(-1, 1);
        for (double &value : values)
            value = spread(random);
        return values;
    }();
    return {
        {"sawtooth", sawtooth},
        {"random", [](std::size_t k) { return noise[k % noise.size()]; }},
        {"flat", [](std::size_t) { return 0.25; }},
        {"falling", [](std::size_t k) { return -double(k); }},
        {"single spike", [](std::size_t k) { return k == 4321 ? 9.0 : 0.0; }},
    };
}

TEST(HeadHistoryTest, KeepsEveryPointWhileThereIsRoom)
{
    HeadHistory history(64);
    std::vector<Point> appended;
    for (std::size_t k = 0; k < 64; ++k) {
        appended.push_back({double(k) * 0.01, sawtooth(k * 37), 0.5 + double(k), std::int32_t(k / 7)});
        ASSERT_TRUE(history.append(appended.back()));
    }
    EXPECT_EQ(history.pointsPerBucket(), 1u);
    EXPECT_EQ(drawn(history), appended);
    EXPECT_EQ(history.pointCount(), 64u);
}

// Whatever the signal and however often the history halved itself, each run of
// `pointsPerBucket` appended points (a bucket) is drawn through its own first,
// lowest, highest and last point, each exactly as appended (its h0 and count
// too), in x order, and nothing else is drawn.
TEST(HeadHistoryTest, EveryBucketKeepsItsEndsPeakAndTroughExactly)
{
    for (const Signal &signal : signals()) {
        for (std::size_t maxBuckets : {2u, 6u, 64u, 1000u}) {
            for (std::size_t count : {1u, 7u, 999u, 10000u, 40000u}) {
                SCOPED_TRACE(::testing::Message() << signal.name << ", " << maxBuckets << " buckets, " << count
                                                  << " points");
                HeadHistory history(maxBuckets);
                std::vector<Point> appended;
                for (std::size_t k = 0; k < count; ++k) {
                    // Each point's own h0 and count come back with it, through every merge.
                    appended.push_back({double(k) / 100.0 + 1.0, signal.head(k), double(k) * 1e-3, std::int32_t(k)});
                    history.append(appended.back());
                }
                ASSERT_LE(history.bucketCount(), history.maxBuckets());
                const std::vector<Point> points = drawn(history);
                ASSERT_TRUE(std::is_sorted(points.begin(), points.end(),
                                           [](Point a, Point b) { return a.x < b.x; }));
                ASSERT_EQ(std::adjacent_find(points.begin(), points.end(),
                                             [](Point a, Point b) { return a.x == b.x; }),
                          points.end());

                const std::size_t span = std::size_t(history.pointsPerBucket());
                std::size_t next = 0;  // first drawn point not yet matched to a bucket
                for (std::size_t start = 0; start < count; start += span) {
                    const std::size_t end = std::min(count, start + span);
                    const auto first = appended.begin() + std::ptrdiff_t(start);
                    const auto last = appended.begin() + std::ptrdiff_t(end);
                    const auto byY = [](Point a, Point b) { return a.y < b.y; };
                    std::vector<Point> wanted = {*first, *std::min_element(first, last, byY),
                                                 *std::max_element(first, last, byY), *(last - 1)};
                    std::sort(wanted.begin(), wanted.end(), [](Point a, Point b) { return a.x < b.x; });
                    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
                    for (const Point &point : wanted) {
                        ASSERT_LT(next, points.size());
                        EXPECT_EQ(points[next], point) << "bucket from point " << start;
                        ++next;
                    }
                }
                EXPECT_EQ(next, points.size());
                EXPECT_EQ(history.lowestY(), std::min_element(appended.begin(), appended.end(), [](Point a, Point b) {
                                                 return a.y < b.y;
                                             })->y);
                EXPECT_EQ(history.highestY(), std::max_element(appended.begin(), appended.end(), [](Point a, Point b) {
                                                  return a.y < b.y;
                                              })->y);
            }
        }
    }
}

TEST(HeadHistoryTest, RefusesPointsThatWouldBreakTheOrder)
{
    struct Case {
        const char *name;
        double x;
        double y;
    };
    const Case cases[] = {
        {"same day", 2.0, 0.3},
        {"earlier day", 1.5, 0.3},
        {"day not a number", std::nan(""), 0.3},
        {"infinite day", INFINITY, 0.3},
        {"head not a number", 3.0, std::nan("")},
        {"infinite head", 3.0, -INFINITY},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeadHistory history(8);
        ASSERT_TRUE(history.append(1.0, 0.1));
        ASSERT_TRUE(history.append(2.0, 0.2));
        EXPECT_FALSE(history.append(c.x, c.y));
        EXPECT_EQ(history.pointCount(), 2u);
        EXPECT_EQ(drawn(history), (std::vector<Point>{{1.0, 0.1}, {2.0, 0.2}}));
        EXPECT_TRUE(history.append(3.0, 0.3));
    }
}

TEST(HeadHistoryTest, ClearStartsAgainInTheSameStorage)
{
    HeadHistory history(16);
    for (int k = 0; k < 1000; ++k)
        history.append(k, k % 7);
    const std::size_t bytes = history.memoryBytes();
    const unsigned revision = history.layoutRevision();
    history.clear();
    EXPECT_TRUE(history.empty());
    EXPECT_EQ(history.pointCount(), 0u);
    EXPECT_EQ(history.pointsPerBucket(), 1u);
    EXPECT_NE(history.layoutRevision(), revision);
    EXPECT_EQ(history.memoryBytes(), bytes);
    // A new run may start at day 0 again.
    EXPECT_TRUE(history.append(0.0, -0.5));
    EXPECT_EQ(drawn(history), (std::vector<Point>{{0.0, -0.5}}));
    EXPECT_EQ(history.lowestY(), -0.5);
    EXPECT_EQ(history.highestY(), -0.5);
}

TEST(HeadHistoryTest, BucketCountIsEvenAndAtLeastTwo)
{
    struct Case {
        std::size_t asked;
        std::size_t kept;
    };
    for (const Case &c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{5, 6}, Case{16384, 16384}}) {
        SCOPED_TRACE(c.asked);
        HeadHistory history(c.asked);
        EXPECT_EQ(history.maxBuckets(), c.kept);
        for (int k = 0; k < 1001; ++k)
            history.append(k, 0);
        EXPECT_LE(history.bucketCount(), c.kept);
    }
}

// Between two thinnings only the last bucket changes: the points handed out
// for the buckets before it stay the first points drawn, so a view may hand
// over just the tail.
TEST(HeadHistoryTest, EarlierBucketsChangeOnlyWhenItThins)
{
    HeadHistory history(8);
    unsigned revision = history.layoutRevision();
    std::vector<Point> settled;
    int thinnings = 0;
    for (int k = 0; k < 5000; ++k) {
        history.append(k, std::sin(k * 0.1));
        const std::vector<Point> now = drawn(history);
        if (history.layoutRevision() != revision) {
            ++thinnings;
            revision = history.layoutRevision();
        } else {
            ASSERT_LE(settled.size(), now.size());
            ASSERT_TRUE(std::equal(settled.begin(), settled.end(), now.begin())) << "after point " << k;
        }
        const std::size_t tail = drawn(history, history.bucketCount() - 1).size();
        settled.assign(now.begin(), now.end() - std::ptrdiff_t(tail));
    }
    // 5000 points in 8 buckets: 1, 2, 4, ... 1024 points a bucket.
    EXPECT_EQ(history.pointsPerBucket(), 1024u);
    EXPECT_EQ(thinnings, 10);
}

// The memory of a history is fixed when it is made: 10^8 ticks, far longer
// than any class lets a run go, fit in the same bytes as the first thousand,
// within the bound its bucket count gives and far within 32 MiB.
TEST(HeadHistoryTest, MemoryStaysWithinItsBoundAfterAHundredMillionTicks)
{
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    static_assert(HeadHistory::memoryBound(HeadHistory::kDefaultMaxBuckets) <= 2 * kMiB);
    std::vector<double> heads(7010);
    for (std::size_t k = 0; k < heads.size(); ++k)
        heads[k] = sawtooth(k);
    HeadHistory history;
    for (std::int64_t k = 1; k <= 1000; ++k)
        history.append(double(k - 1) * 0.01, heads[std::size_t(k) % heads.size()]);
    const std::size_t early = history.memoryBytes();
    for (std::int64_t k = 1001; k <= 100'000'000; ++k)
        history.append(double(k - 1) * 0.01, heads[std::size_t(k) % heads.size()]);
    EXPECT_EQ(history.pointCount(), 100'000'000u);
    EXPECT_EQ(history.memoryBytes(), early);
    EXPECT_LE(history.memoryBytes(), HeadHistory::memoryBound(HeadHistory::kDefaultMaxBuckets));
    EXPECT_LE(history.bucketCount(), HeadHistory::kDefaultMaxBuckets);
    EXPECT_GE(history.bucketCount(), HeadHistory::kDefaultMaxBuckets / 2);
    EXPECT_EQ(history.lastX(), double(100'000'000 - 1) * 0.01);
}

}  // namespace
