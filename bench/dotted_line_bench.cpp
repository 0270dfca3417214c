// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's two thick dotted curves (RAÍZES and LF (N)) drawn by QCustomPlot
// into Chart1's picture, once by DottedLineGraph, which fills each dot as small
// rectangles, and once by a stock QCPGraph with the same dotted pen, which Qt
// strokes. At the default spacing and at L = 10000 m, at device pixel ratios 1
// and 2. Says whether DottedLineGraph earns its keep. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "window/ApplicationSetup.h"
#include "chart/Chart1Style.h"
#include "plot/ChartPainting.h"
#include "plot/DottedLineGraph.h"

namespace {

enum Drawer { kDottedLineGraph = 0, kStockGraph = 1 };

void BM_DottedCurves(benchmark::State &state)
{
    const auto drawer = Drawer(state.range(0));
    const double L = double(state.range(1));
    const double ratio = double(state.range(2));

    QCustomPlot plot;
    plot.resize(951, 390);
    plot.setBufferDevicePixelRatio(ratio);
    plot.xAxis->setRange(0, L);
    plot.yAxis->setRange(-1, 1);
    for (std::size_t series : {2u, 3u}) {
        QCPGraph *graph = drawer == kDottedLineGraph ? new DottedLineGraph(plot.xAxis, plot.yAxis)
                                                     : new QCPGraph(plot.xAxis, plot.yAxis);
        graph->setPen(toQPen(chart1::seriesStyle(series).line));
        graph->setAntialiased(false);
        QVector<QCPGraphData> points;
        if (series == 2) {
            // The root-zone line at P/3, handed over as its two ends.
            points = {{0, 1.0 / 3}, {L, 1.0 / 3}};
        } else {
            // A check-day parabola 0.15 m high, a point every 0.25 m.
            for (double x = 0; x <= L; x += 0.25)
                points.append({x, 4 * 0.15 * (x / L - (x / L) * (x / L))});
        }
        graph->data()->set(points, true);
    }
    plot.replot();
    for (auto _ : state)
        plot.replot();
}
BENCHMARK(BM_DottedCurves)
    ->ArgNames({"stock", "L", "dpr"})
    ->ArgsProduct({{kDottedLineGraph, kStockGraph}, {38, 10000}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    const auto application = vadorim::startOffscreenApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
