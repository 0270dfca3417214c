// SPDX-License-Identifier: GPL-3.0-or-later
// The head history of the head-over-time chart: the cost of recording one
// tick's head, of listing what a repaint draws, of reducing it to a plot's
// pixel columns, and the memory it holds after a run of 10^8 ticks (counter
// "bytes"; the bound is 32 MiB).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "chart/HeadHistory.h"
#include "chart/HistoryColumns.h"
#include "chart/Hydrograph.h"

namespace {

// One irrigation interval of heads at the defaults' scale, repeated.
const std::vector<double> &sawtooth()
{
    static const std::vector<double> heads = [] {
        std::vector<double> values(701);
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = 0.49 * std::exp(-0.05 * double(k) / 100.0);
        return values;
    }();
    return heads;
}

// Recording one head, averaged over a run of state.range(0) ticks.
void BM_RecordHead(benchmark::State &state)
{
    const auto &heads = sawtooth();
    const std::int64_t ticks = state.range(0);
    for (auto _ : state) {
        Hydrograph chart;
        for (std::int64_t k = 1; k <= ticks; ++k)
            chart.addHead(double(k - 1) * 0.01, heads[std::size_t(k) % heads.size()]);
        benchmark::DoNotOptimize(chart.heads().pointCount());
    }
    state.SetItemsProcessed(state.iterations() * ticks);
}
BENCHMARK(BM_RecordHead)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// A run of 10^8 ticks: the bytes the chart's two histories hold at its end.
void BM_MemoryAfterHundredMillionTicks(benchmark::State &state)
{
    const auto &heads = sawtooth();
    std::size_t bytes = 0;
    std::uint64_t buckets = 0;
    for (auto _ : state) {
        Hydrograph chart;
        for (std::int64_t k = 1; k <= 100'000'000; ++k) {
            const double day = double(k - 1) * 0.01;
            const double head = heads[std::size_t(k) % heads.size()];
            chart.addHead(day, head);
            if (k % 701 == 302)
                chart.addCheckDay(day, head);
        }
        bytes = sizeof(chart) + chart.heads().memoryBytes() + chart.checkDays().memoryBytes();
        buckets = chart.heads().bucketCount();
    }
    state.counters["bytes"] = double(bytes);
    state.counters["MiB"] = double(bytes) / (1 << 20);
    state.counters["head_buckets"] = double(buckets);
}
BENCHMARK(BM_MemoryAfterHundredMillionTicks)->Iterations(1)->Unit(benchmark::kMillisecond);

// Listing the points a repaint draws after a long run (the view does this
// whole only after the history thinned itself).
void BM_ListPointsToDraw(benchmark::State &state)
{
    const auto &heads = sawtooth();
    HeadHistory history;
    for (std::int64_t k = 1; k <= state.range(0); ++k)
        history.append(double(k - 1) * 0.01, heads[std::size_t(k) % heads.size()]);
    std::vector<HeadHistory::Point> points;
    points.reserve(4 * history.maxBuckets());
    for (auto _ : state) {
        points.clear();
        history.forEachPoint(0, [&points](HeadHistory::Point point) { points.push_back(point); });
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = double(points.size());
}
BENCHMARK(BM_ListPointsToDraw)->Arg(1000000)->Arg(100000000)->Unit(benchmark::kMicrosecond);

// The heads reduced to 1000 pixel columns of the whole run after
// state.range(0) ticks: following a timer event of 100 ticks at 100x (/0),
// and worked out afresh, as after a zoom or a resize (/1). The days on show
// cover the 10^6 ticks the 10^4 timer events add.
void BM_ReduceToColumns(benchmark::State &state)
{
    const auto &heads = sawtooth();
    HeadHistory history;
    std::int64_t k = 1;
    const auto addTicks = [&](std::int64_t count) {
        for (const std::int64_t end = k + count; k < end; ++k)
            history.append(double(k - 1) * 0.01, heads[std::size_t(k) % heads.size()]);
    };
    addTicks(state.range(0));
    const DaysInView::Range days{0, std::exp2(std::ceil(std::log2(history.lastX() + 10000)))};
    HistoryColumns columns;
    columns.update(history, days, 1000);
    for (auto _ : state) {
        if (state.range(1) == 0) {
            addTicks(100);
        } else {
            columns.clear();
        }
        benchmark::DoNotOptimize(columns.update(history, days, 1000));
    }
    state.counters["points"] = double(columns.points().size());
}
BENCHMARK(BM_ReduceToColumns)
    ->ArgsProduct({{1000000, 100000000}, {0, 1}})
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
