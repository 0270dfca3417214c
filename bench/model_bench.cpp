// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one model tick, from the eight input texts to the five curves,
// at the default spacing and at long ones, with the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "chart/Chart1Layout.h"
#include "model/HeadlessControls.h"
#include "model/Simulation.h"
#include "chart/TChart.h"

namespace {

// Counts every allocation of the process, so a benchmark can show that a
// steady tick allocates nothing.
std::atomic<long long> allocations{0};

}  // namespace

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the match;
// GCC cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using vadorim::FormControls;

// A running simulation at spacing `spacing` metres, warmed up past the first
// recharge and the check-day, so every curve has reached its size.
struct Rig {
    explicit Rig(const std::string &spacing) : controls(","), simulation(chart, controls, ",")
    {
        loadChart1(chart);
        controls.setInputText(FormControls::Input::L, spacing);
        simulation.FormCreate();
        simulation.Button1Click();
        for (int tick = 0; tick < 400; ++tick)
            simulation.Timer1Timer();
    }
    TChart chart;
    vadorim::HeadlessControls controls;
    vadorim::Simulation simulation;
};

void BM_Tick(benchmark::State &state)
{
    Rig rig(std::to_string(state.range(0)));
    const long long before = allocations.load();
    for (auto _ : state) {
        rig.simulation.Timer1Timer();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["points_per_curve"] = static_cast<double>(rig.simulation.state().StepCount + 1);
    state.SetComplexityN(rig.simulation.state().StepCount + 1);
}
BENCHMARK(BM_Tick)->Arg(38)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// The tick at the defaults with each decay curve: 0 the single term, 1 Dumm's
// series (target: at most twice the single term).
void BM_TickDecay(benchmark::State &state)
{
    Rig rig("38");
    vadorim::ModelConventions conventions;
    conventions.decay = state.range(0) == 0 ? vadorim::HeadDecay::SingleTerm : vadorim::HeadDecay::DummSeries;
    rig.simulation.setConventions(conventions);
    for (auto _ : state) {
        rig.simulation.Timer1Timer();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TickDecay)->Arg(0)->Arg(1);

// A timer event at "Velocidade" 100x: a hundred ticks, then the chart read
// once, as the repaint that follows reads it (every series, every point).
void BM_HundredTickBatch(benchmark::State &state)
{
    Rig rig("38");
    double sum = 0;
    for (auto _ : state) {
        for (int tick = 0; tick < 100; ++tick)
            rig.simulation.Timer1Timer();
        for (std::size_t k = 0; k < rig.chart.SeriesCount(); ++k) {
            const TChartSeries &series = rig.chart.SeriesList(k);
            if (series.Count() > 0)
                sum += series.YValues()[series.Count() - 1];
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_HundredTickBatch);

// A full fall and its irrigation: the ticks that also draw both snapshots.
void BM_TickWithSnapshots(benchmark::State &state)
{
    Rig rig("38");
    rig.controls.setInputText(FormControls::Input::TR, "0");  // an irrigation every tick
    rig.controls.setInputText(FormControls::Input::N, "-1");  // and a check-day snapshot with it
    for (auto _ : state) {
        rig.simulation.Timer1Timer();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TickWithSnapshots);

}  // namespace

BENCHMARK_MAIN();
