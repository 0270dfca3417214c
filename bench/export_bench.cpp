// SPDX-License-Identifier: GPL-3.0-or-later
// "Exportar dados" at its largest: the head table of a history that kept every
// one of 10^6 ticks, written as CSV and as planilha to a file (the target is
// 2 s for 10^6 rows), and the table of a default history after 10^6 ticks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <vector>

#include "csv/CsvOutput.h"
#include "chart/HeadHistory.h"
#include "tables/RunDataTable.h"

namespace {

constexpr std::int64_t kTicks = 1'000'000;

// 10^6 ticks of the defaults' sawtooth, each with its h0 and count, in a
// history of `maxBuckets` buckets.
HeadHistory filledHistory(std::size_t maxBuckets)
{
    HeadHistory history(maxBuckets);
    double h0 = 0;
    for (std::int64_t k = 0; k < kTicks; ++k) {
        const std::int64_t inCycle = k % 700;
        if (inCycle == 0)
            h0 += 0.2 * std::exp(-double(k) / 3e5);
        history.append({double(k) * 0.01, h0 * std::exp(-0.05 * double(inCycle) / 100.0), h0,
                        std::int32_t(k / 700 + 1)});
    }
    return history;
}

void writeTo(benchmark::State &state, const HeadHistory &history, const vadorim::CsvDialect &dialect)
{
    std::uint64_t rows = 0;
    history.forEachPoint(0, [&rows](const HeadHistory::Point &) { ++rows; });
    long bytes = 0;
    for (auto _ : state) {
        std::FILE *file = std::tmpfile();
        {
            vadorim::CsvOutput out(file, "export", dialect);
            vadorim::writeHeadTable(out, history);
            out.flush();
        }
        bytes = std::ftell(file);
        std::fclose(file);
    }
    state.counters["rows"] = double(rows);
    state.counters["MB"] = double(bytes) / 1e6;
    state.SetItemsProcessed(state.iterations() * std::int64_t(rows));
}

// Every tick kept: 10^6 rows.
void BM_ExportMillionRows(benchmark::State &state)
{
    static const HeadHistory history = filledHistory(std::size_t(1) << 20);
    writeTo(state, history, state.range(0) ? vadorim::kPlanilha : vadorim::kCsv);
}
BENCHMARK(BM_ExportMillionRows)->ArgName("planilha")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The window's own history after 10^6 ticks: what it keeps, a few ten thousand rows.
void BM_ExportWindowHistoryAfterMillionTicks(benchmark::State &state)
{
    static const HeadHistory history = filledHistory(HeadHistory::kDefaultMaxBuckets);
    writeTo(state, history, vadorim::kPlanilha);
}
BENCHMARK(BM_ExportWindowHistoryAfterMillionTicks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
