// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the window and its repaint: the timer's handler, the queued
// repaints it asks for, and the charts grabbed to images. The cross-section
// alone at the default spacing and at L = 10000 m (40001 points a curve); both
// charts, the cross-section and the head over time, at the defaults, fresh and
// after 10^6 ticks of history. And the analysis behind the equilibrium panel,
// from the end of its pause to its answer. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <cmath>

#include "window/AnalysisRunner.h"
#include "window/ApplicationSetup.h"
#include "plot/ChartView.h"
#include "model/DefaultInputs.h"
#include "session/EngineAnalysis.h"
#include "chart/Hydrograph.h"
#include "plot/HydrographView.h"
#include "window/Unit1.h"

namespace {

// A shown window whose failing ticks are noted, never shown in a box that
// would wait for a click.
struct BenchWindow {
    explicit BenchWindow(const QString &spacing = QStringLiteral("38"))
    {
        form.failureReports().setPresenter([this](const QString &, const QString &text) { failure = text; });
        form.show();
        form.findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(spacing);
        chart = form.findChild<ChartView *>(QStringLiteral("Chart1"));
        hydrograph = form.findChild<HydrographView *>(QStringLiteral("Hydrograph"));
        form.Button1Click();
        // Only the benchmark's own ticks run: the real timer would add some
        // whenever the queued repaints are let through.
        form.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    }

    // `ticks` ticks at the fastest speed, without repainting in between.
    void runAhead(int ticks)
    {
        auto *speed = form.findChild<QComboBox *>(QStringLiteral("SpeedBox"));
        speed->setCurrentIndex(speed->findData(100));
        for (int k = 0; k < ticks / 100; ++k)
            form.Timer1Timer();
        speed->setCurrentIndex(speed->findData(1));
    }

    TForm1 form;
    QString failure;
    ChartView *chart = nullptr;
    HydrographView *hydrograph = nullptr;
};

void BM_TickAndRepaint(benchmark::State &state)
{
    BenchWindow window(QString::number(state.range(0)));
    // A first tick, so the curves have their full size.
    window.form.Timer1Timer();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        window.form.Timer1Timer();
        QCoreApplication::processEvents();  // runs the queued repaints
        QPixmap picture = window.chart->grab();
        benchmark::DoNotOptimize(picture);
    }
    state.counters["bars"] = window.chart->drawnBarCount();
    if (!window.failure.isEmpty())
        state.SkipWithError(qPrintable(window.failure));
}
BENCHMARK(BM_TickAndRepaint)->Arg(38)->Arg(10000)->Unit(benchmark::kMillisecond);

// Both charts at the default inputs, after state.range(0) ticks of history.
void BM_TickAndRepaintBothCharts(benchmark::State &state)
{
    BenchWindow window;
    window.runAhead(int(state.range(0)));
    window.form.Timer1Timer();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        window.form.Timer1Timer();
        QCoreApplication::processEvents();
        QPixmap crossSection = window.chart->grab();
        QPixmap overTime = window.hydrograph->grab();
        benchmark::DoNotOptimize(crossSection);
        benchmark::DoNotOptimize(overTime);
    }
    state.counters["history_points"] = double(window.form.hydrographData().heads().pointCount());
    state.counters["whole"] = window.hydrograph->wholeRefreshes();
    state.counters["curves"] = window.hydrograph->curveRefreshes();
    if (!window.failure.isEmpty())
        state.SkipWithError(qPrintable(window.failure));
}
BENCHMARK(BM_TickAndRepaintBothCharts)
    ->Arg(0)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(6000000)
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

// The head over time at 1 or 100 ticks a timer event, repainted after each
// event as the window repaints it (only where it changed, through the
// offscreen backing store), showing the whole run (0) or following the last
// cycles (1), after 10^5 ticks of history. Following, the time axis moves on
// once every 0.7 days: every 70 events at 1x, every event at 100x.
void BM_HydrographFollowingTheRun(benchmark::State &state)
{
    BenchWindow window;
    window.runAhead(100000);
    if (state.range(0) == 1)
        window.form.session().hydrograph().showLastCycles();
    auto *speed = window.form.findChild<QComboBox *>(QStringLiteral("SpeedBox"));
    speed->setCurrentIndex(speed->findData(int(state.range(1))));
    window.form.Timer1Timer();
    QCoreApplication::processEvents();
    const int wholeBefore = window.hydrograph->wholeRefreshes();
    const int curvesBefore = window.hydrograph->curveRefreshes();

    for (auto _ : state) {
        window.form.Timer1Timer();
        QCoreApplication::processEvents();
    }
    state.counters["whole"] = window.hydrograph->wholeRefreshes() - wholeBefore;
    state.counters["curves"] = window.hydrograph->curveRefreshes() - curvesBefore;
    if (!window.failure.isEmpty())
        state.SkipWithError(qPrintable(window.failure));
}
BENCHMARK(BM_HydrographFollowingTheRun)->ArgsProduct({{0, 1}, {1, 100}})->Unit(benchmark::kMillisecond);

// The head over time alone at 100x, showing the whole run, repainted after
// each timer event as the window repaints it (no grab), after state.range(0)
// ticks of history: the cost of a repaint should not grow with the run.
void BM_HydrographRepaintAfterLongRun(benchmark::State &state)
{
    BenchWindow window;
    window.runAhead(int(state.range(0)));
    auto *speed = window.form.findChild<QComboBox *>(QStringLiteral("SpeedBox"));
    speed->setCurrentIndex(speed->findData(100));
    window.form.Timer1Timer();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        window.form.Timer1Timer();
        QCoreApplication::processEvents();
    }
    state.counters["history_points"] = double(window.form.hydrographData().heads().pointCount());
    state.counters["graph_points"] = double(window.hydrograph->headGraph()->dataCount());
    if (!window.failure.isEmpty())
        state.SkipWithError(qPrintable(window.failure));
}
BENCHMARK(BM_HydrographRepaintAfterLongRun)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(6000000)
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

// The head over time on its own, as the window shows it at 100x: after
// state.range(0) ticks of run-like heads (a recharge every 7 days, a check
// day in each interval) written straight into its data, each timer event adds
// 100 ticks and repaints. With state.range(1) = 0 the check days are left
// out, to tell the line's cost from the markers'.
void BM_HydrographAloneAfterHistory(benchmark::State &state)
{
    Hydrograph data;
    const bool markers = state.range(1) != 0;
    std::int64_t tick = 0;
    const auto addTicks = [&](std::int64_t count) {
        for (const std::int64_t end = tick + count; tick < end; ++tick) {
            const double day = double(tick) * 0.01;
            const std::int64_t inCycle = tick % 700;
            const double head = 0.1 + 0.3 * std::exp(-0.004 * double(inCycle));
            data.addHead(day, head);
            if (markers && inCycle == 300)
                data.addCheckDay(day, head);
        }
    };
    addTicks(state.range(0));
    HydrographView view;
    view.resize(1000, 260);
    view.setHydrograph(&data);
    view.show();
    QCoreApplication::processEvents();
    addTicks(100);
    QCoreApplication::processEvents();

    for (auto _ : state) {
        addTicks(100);
        QCoreApplication::processEvents();
    }
    state.counters["line_points"] = double(view.headGraph()->dataCount());
    state.counters["marker_points"] = double(view.checkDayGraph()->dataCount());
    view.setHydrograph(nullptr);
}
BENCHMARK(BM_HydrographAloneAfterHistory)
    ->ArgsProduct({{100000, 1000000, 6000000, 100000000}, {0, 1}})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The panel's answer once the pause after the last change is over: the engine
// asked both questions on a worker, and the answer back on the window's
// thread. The default inputs, asked afresh each time (the spacing alternates
// between 38 and 38.0, which read alike).
void BM_AnalysisAfterThePause(benchmark::State &state)
{
    vadorim::AnalysisRunner runner(&vadorim::analyseWithEngine);
    runner.setDelay(0);
    vadorim::AnalysisInputs inputs;
    for (int k = 0; k < vadorim::FormControls::kInputCount; ++k)
        inputs.texts[std::size_t(k)] = vadorim::defaultInputText(static_cast<vadorim::FormControls::Input>(k), ",");
    int answers = 0;
    QObject::connect(&runner, &vadorim::AnalysisRunner::reportReady, &runner, [&answers] { ++answers; });
    bool alternate = false;
    for (auto _ : state) {
        inputs.texts[0] = alternate ? "38" : "38,0";
        alternate = !alternate;
        const int before = answers;
        runner.request(inputs);
        while (answers == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (runner.report() && !runner.report()->equilibrium)
        state.SkipWithError("the defaults did not settle");
}
BENCHMARK(BM_AnalysisAfterThePause)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    const auto application = vadorim::startOffscreenApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
