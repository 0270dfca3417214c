// SPDX-License-Identifier: GPL-3.0-or-later
// A head history reduced to pixel columns: the same points as a reduction of
// every drawn point worked out from nothing, however the points arrived (one
// at a time, in batches, through merges, after a new run), for several
// widths and days on show; and the line through them covers in every column
// the vertical extent the full line covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "chart/HistoryColumns.h"

namespace {

using Point = HeadHistory::Point;
using Range = DaysInView::Range;

std::vector<Point> drawn(const HeadHistory &history)
{
    std::vector<Point> points;
    history.forEachPoint(0, [&points](Point point) { points.push_back(point); });
    return points;
}

// Every drawn point sorted into its column, then each column's first, lowest,
// highest and last (only the last left of the days, only the first right of them).
std::vector<Point> bruteForce(const HeadHistory &history, Range days, int columns)
{
    std::vector<std::vector<Point>> byColumn(std::size_t(columns) + 2);
    for (const Point &point : drawn(history))
        byColumn[std::size_t(HistoryColumns::columnOf(point.x, days, columns) + 1)].push_back(point);
    std::vector<Point> out;
    for (std::size_t c = 0; c < byColumn.size(); ++c) {
        const std::vector<Point> &in = byColumn[c];
        if (in.empty())
            continue;
        if (c == 0) {
            out.push_back(in.back());
            continue;
        }
        if (c == byColumn.size() - 1) {
            out.push_back(in.front());
            continue;
        }
        Point low = in.front(), high = in.front();
        for (const Point &point : in) {
            if (point.y < low.y)
                low = point;
            if (point.y > high.y)
                high = point;
        }
        std::vector<Point> kept = {in.front(), low, high, in.back()};
        std::sort(kept.begin(), kept.end(), [](const Point &a, const Point &b) { return a.x < b.x; });
        for (const Point &point : kept)
            if (out.empty() || point.x > out.back().x)
                out.push_back(point);
    }
    return out;
}

struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void include(double y)
    {
        low = std::min(low, y);
        high = std::max(high, y);
    }
};

// The vertical extent the line through `line` covers in each column of the days.
std::vector<Extent> extents(const std::vector<Point> &line, Range days, int columns)
{
    std::vector<Extent> out(static_cast<std::size_t>(columns));
    const double step = days.width() / columns;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const int c = HistoryColumns::columnOf(line[k].x, days, columns);
        if (c >= 0 && c < columns)
            out[std::size_t(c)].include(line[k].y);
        if (k == 0)
            continue;
        // Where the segment from the point before crosses column edges.
        const Point &a = line[k - 1];
        const Point &b = line[k];
        for (int edge = std::max(0, HistoryColumns::columnOf(a.x, days, columns) + 1);
             edge <= std::min(columns, c); ++edge) {
            const double x = days.lower + edge * step;
            const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            if (edge > 0)
                out[std::size_t(edge - 1)].include(y);
            if (edge < columns)
                out[std::size_t(edge)].include(y);
        }
    }
    return out;
}

// Heads like a run's: a jump at each recharge, a fall between, with plateaus
// where equal heads follow one another.
double runLike(std::uint64_t k)
{
    const double fall = 0.2 + 0.1 * double((k / 701) % 3) - 0.0001 * double(k % 701);
    return std::round(fall * 2000) / 2000;
}

struct Case {
    const char *name;
    std::size_t buckets;
    int columns;
    Range days;
    int ticks;
    int batch;  // ticks between updates
};

void expectAsFromNothing(const HistoryColumns &columns, const HeadHistory &history, const Case &c)
{
    const std::vector<Point> expected = bruteForce(history, c.days, c.columns);
    ASSERT_EQ(columns.points(), expected);
    const std::vector<Extent> full = extents(drawn(history), c.days, c.columns);
    const std::vector<Extent> reduced = extents(columns.points(), c.days, c.columns);
    for (int column = 0; column < c.columns; ++column) {
        SCOPED_TRACE(column);
        const Extent &want = full[std::size_t(column)];
        const Extent &got = reduced[std::size_t(column)];
        if (std::isinf(want.low)) {
            EXPECT_TRUE(std::isinf(got.low));
            continue;
        }
        ASSERT_NEAR(got.low, want.low, 1e-12);
        ASSERT_NEAR(got.high, want.high, 1e-12);
    }
}

const Case kCases[] = {
    // Days 0 .. 40 at 0.01 days a tick; buckets merge when few.
    {"whole run, wide plot", HeadHistory::kDefaultMaxBuckets, 560, {0, 64}, 4000, 100},
    {"whole run, tick by tick", HeadHistory::kDefaultMaxBuckets, 560, {0, 64}, 1500, 1},
    {"whole run, merging", 64, 560, {0, 64}, 4000, 37},
    {"one column, merging", 64, 1, {0, 64}, 4000, 23},
    {"narrow plot, merging", 256, 7, {0, 40}, 4000, 100},
    {"zoomed in, merging", 128, 300, {12.3, 13.9}, 4000, 50},
    {"zoomed on the run's first days", HeadHistory::kDefaultMaxBuckets, 1200, {-1, 2.5}, 3000, 250},
    {"zoomed, tick by tick", HeadHistory::kDefaultMaxBuckets, 300, {5.005, 7}, 800, 1},
    {"after the run", 64, 200, {60, 90}, 4000, 41},
    {"ahead of the run", 64, 200, {-30, -1}, 4000, 41},
    {"high display scale, merging", 512, 2400, {0, 40}, 4000, 333},
};

TEST(HistoryColumnsTest, FollowsTheHistoryAsAReductionFromNothingWould)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        HeadHistory history(c.buckets);
        HistoryColumns columns;
        std::uint64_t k = 0;
        while (k < std::uint64_t(c.ticks)) {
            for (int n = 0; n < c.batch; ++n, ++k)
                history.append(double(k) * 0.01, runLike(k));
            columns.update(history, c.days, c.columns);
            expectAsFromNothing(columns, history, c);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        // A new run in the same history: the old points go.
        history.clear();
        for (std::uint64_t j = 0; j < 300; ++j)
            history.append(double(j) * 0.02, runLike(j + 350));
        EXPECT_EQ(columns.update(history, c.days, c.columns), 0u);
        expectAsFromNothing(columns, history, c);
    }
}

TEST(HistoryColumnsTest, KeepsThePointsBeforeTheColumnsAppendedTo)
{
    HeadHistory history;
    HistoryColumns columns;
    for (int k = 0; k < 2000; ++k)
        history.append(k * 0.01, runLike(std::uint64_t(k)));
    EXPECT_EQ(columns.update(history, {0, 32}, 560), 0u);
    const std::vector<Point> before = columns.points();
    EXPECT_EQ(columns.update(history, {0, 32}, 560), before.size());  // nothing new
    history.append(20.0, 0.3);
    const std::size_t kept = columns.update(history, {0, 32}, 560);
    // Only the last column or two are worked out again.
    EXPECT_GE(kept + 8, before.size());
    EXPECT_LE(kept, before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + std::ptrdiff_t(kept), columns.points().begin()));
}

TEST(HistoryColumnsTest, StartsOverWhenTheDaysOrTheWidthChange)
{
    HeadHistory history(128);
    HistoryColumns columns;
    for (int k = 0; k < 3000; ++k)
        history.append(k * 0.01, runLike(std::uint64_t(k)));
    struct Step {
        Range days;
        int columns;
    };
    const Step steps[] = {{{0, 32}, 560}, {{0, 32}, 300}, {{5, 9}, 300}, {{5, 9}, 300}, {{-2, 40}, 1000}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.columns);
        columns.update(history, step.days, step.columns);
        EXPECT_EQ(columns.points(), bruteForce(history, step.days, step.columns));
        for (int k = 0; k < 77; ++k)
            history.append(history.lastX() + 0.01, runLike(std::uint64_t(k)));
        columns.update(history, step.days, step.columns);
        EXPECT_EQ(columns.points(), bruteForce(history, step.days, step.columns));
    }
}

TEST(HistoryColumnsTest, AtMostFourPointsAColumnHoweverLongTheRun)
{
    HeadHistory history;
    HistoryColumns columns;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> head(0, 1);
    for (int k = 0; k < 2000000; ++k)
        history.append(k * 0.01, head(random));
    columns.update(history, {0, 20000}, 500);
    EXPECT_LE(columns.points().size(), 4u * 500 + 2);
    EXPECT_GE(columns.points().size(), 3u * 500);
    EXPECT_EQ(columns.points(), bruteForce(history, {0, 20000}, 500));
}

TEST(HistoryColumnsTest, AnEmptyHistoryOrADegenerateWidthGivesNoTrouble)
{
    HeadHistory history;
    HistoryColumns columns;
    EXPECT_EQ(columns.update(history, {0, 8}, 500), 0u);
    EXPECT_TRUE(columns.points().empty());
    for (int k = 0; k < 100; ++k)
        history.append(k * 0.01, runLike(std::uint64_t(k)));
    // No columns at all (a plot not laid out yet) counts as one.
    columns.update(history, {0, 8}, 0);
    EXPECT_EQ(columns.points(), bruteForce(history, {0, 8}, 1));
    // Days that are not a range keep every point to one side or the other.
    columns.update(history, {0.5, 0.5}, 10);
    EXPECT_EQ(columns.points(), (std::vector<Point>{drawn(history)[49], drawn(history)[50]}));
}

}  // namespace
