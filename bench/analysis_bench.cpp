// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis at the default inputs: the settled heads (target: 2 ms) and the
// largest spacing (target: 20 ms), each from a fresh start as a front end asks;
// the design curve, 100 spacings from 5 to 100 m (target: 150 ms).
// And what `vadorim-sim --analise` asks on long intervals, where a fall drains
// to 0 long before the next recharge: TR = 30000 (target: 1 s, L_maximo
// 1620.50), TR = 1e6 (target: 2 s, its answer or the interval named at the
// cap), and a rain whose check-day comes at N = 499999.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "analysis/Analysis.h"
#include "model/DefaultInputs.h"
#include "analysis/DesignCurve.h"

namespace {

using vadorim::FormControls;

vadorim::AnalysisInputs defaultInputs()
{
    vadorim::AnalysisInputs inputs;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        inputs.texts[static_cast<std::size_t>(k)] =
            vadorim::defaultInputText(static_cast<FormControls::Input>(k), inputs.decimalSeparator);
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

// The settled heads and the largest spacing under a textbook's conventions:
// 0 the original model; 1 Dumm's series; 2 the equivalent depth (r0 0.1 m),
// worked out at every spacing the finder tries (target: at most twice the
// original's); 3 both.
vadorim::AnalysisInputs withConventions(std::int64_t which)
{
    vadorim::AnalysisInputs inputs = defaultInputs();
    if (which & 1)
        inputs.conventions.decay = vadorim::HeadDecay::DummSeries;
    if (which & 2)
        inputs.conventions.drainRadius = 0.1;
    return inputs;
}

void BM_EquilibriumConvention(benchmark::State &state)
{
    const vadorim::AnalysisInputs inputs = withConventions(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(vadorim::findEquilibrium(inputs).h0);
}
BENCHMARK(BM_EquilibriumConvention)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_LargestSpacingConvention(benchmark::State &state)
{
    const vadorim::AnalysisInputs inputs = withConventions(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(vadorim::findLargestSpacing(inputs).spacing);
}
BENCHMARK(BM_LargestSpacingConvention)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// What the window's design curve and `vadorim-sim --curva 5:100:100` ask.
// Reports how many spacings meet the criterion.
void BM_DesignCurve(benchmark::State &state)
{
    const vadorim::AnalysisInputs inputs = defaultInputs();
    const vadorim::DesignCurveRange range{5, 100, 100};
    std::int64_t meeting = 0;
    for (auto _ : state) {
        const vadorim::DesignCurve curve = vadorim::findDesignCurve(inputs, range);
        meeting = std::count_if(curve.points.begin(), curve.points.end(),
                                [](const vadorim::DesignCurvePoint &point) { return point.meets.value_or(false); });
        benchmark::DoNotOptimize(curve.points.data());
    }
    state.counters["meeting"] = static_cast<double>(meeting);
}
BENCHMARK(BM_DesignCurve)->Unit(benchmark::kMillisecond);

// Both questions in the order `--analise` asks them: the settled heads, then,
// when there are any, the largest spacing. Reports the spacing found
// ("L_maximo", -1 when none) and whether a question stopped with a message.
void analyseAsTheCommandLine(benchmark::State &state, const vadorim::AnalysisInputs &inputs)
{
    double largest = -1;
    bool failed = false;
    for (auto _ : state) {
        largest = -1;
        failed = false;
        try {
            const vadorim::Equilibrium settled = vadorim::findEquilibrium(inputs);
            benchmark::DoNotOptimize(settled.h0);
            const vadorim::SpacingLimit limit = vadorim::findLargestSpacing(inputs);
            largest = limit.spacing.value_or(-1);
        } catch (const vadorim::AnalysisError &failure) {
            failed = true;
            state.SetLabel(failure.what());
        }
    }
    state.counters["L_maximo"] = largest;
    state.counters["message"] = failed ? 1 : 0;
}

void BM_AnalyseLongInterval(benchmark::State &state, const char *interval)
{
    vadorim::AnalysisInputs inputs = defaultInputs();
    inputs.texts[static_cast<std::size_t>(FormControls::Input::TR)] = interval;
    analyseAsTheCommandLine(state, inputs);
}
BENCHMARK_CAPTURE(BM_AnalyseLongInterval, TR_30000, "30000")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AnalyseLongInterval, TR_1e6, "1e6")->Unit(benchmark::kSecond)->Iterations(1);

void BM_AnalyseLateRainCheckDay(benchmark::State &state)
{
    vadorim::AnalysisInputs inputs = defaultInputs();
    inputs.rain = true;
    inputs.texts[static_cast<std::size_t>(FormControls::Input::N)] = "499999";
    analyseAsTheCommandLine(state, inputs);
}
BENCHMARK(BM_AnalyseLateRainCheckDay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
