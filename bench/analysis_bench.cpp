// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis at the default inputs: the settled heads (target: 2 ms) and the
// largest spacing (target: 20 ms), each from a fresh start as a front end asks.
#include <benchmark/benchmark.h>

#include "Analysis.h"
#include "DefaultInputs.h"

namespace {

vadorim::AnalysisInputs defaultInputs()
{
    vadorim::AnalysisInputs inputs;
    for (int k = 0; k < vadorim::FormControls::kInputCount; ++k)
        inputs.texts[static_cast<std::size_t>(k)] =
            vadorim::defaultInputText(static_cast<vadorim::FormControls::Input>(k), inputs.decimalSeparator);
    return inputs;
}

void BM_Equilibrium(benchmark::State &state)
{
    const vadorim::AnalysisInputs inputs = defaultInputs();
    std::int64_t ticks = 0;
    for (auto _ : state) {
        const vadorim::Equilibrium settled = vadorim::findEquilibrium(inputs);
        ticks = settled.ticks;
        benchmark::DoNotOptimize(settled.h0);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
}
BENCHMARK(BM_Equilibrium)->Unit(benchmark::kMillisecond);

void BM_LargestSpacing(benchmark::State &state)
{
    const vadorim::AnalysisInputs inputs = defaultInputs();
    for (auto _ : state) {
        const vadorim::SpacingLimit limit = vadorim::findLargestSpacing(inputs);
        benchmark::DoNotOptimize(limit.spacing);
    }
}
BENCHMARK(BM_LargestSpacing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
