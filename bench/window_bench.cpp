// One tick of the window and its repaint: the timer's handler, the queued
// replot of Chart1 it asks for, and the chart grabbed to an image. At the
// default spacing and at L = 10000 m (40001 points a curve). Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

#include "ApplicationSetup.h"
#include "ChartView.h"
#include "Unit1.h"

namespace {

void BM_TickAndRepaint(benchmark::State &state)
{
    TForm1 form;
    // A failing tick is noted, never shown in a box that would wait for a click.
    QString failure;
    form.failureReports().setPresenter([&failure](const QString &, const QString &text) { failure = text; });
    form.show();
    const QString spacing = QString::number(state.range(0));
    form.findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(spacing);
    auto *chart = form.findChild<ChartView *>(QStringLiteral("Chart1"));
    form.Button1Click();
    // A first tick, so the curves have their full size.
    form.Timer1Timer();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        form.Timer1Timer();
        QCoreApplication::processEvents();  // runs the one queued replot
        QPixmap picture = chart->grab();
        benchmark::DoNotOptimize(picture);
    }
    state.counters["bars"] = chart->drawnBarCount();
    if (!failure.isEmpty())
        state.SkipWithError(qPrintable(failure));
}
BENCHMARK(BM_TickAndRepaint)->Arg(38)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    const auto application = vadorim::startOffscreenApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
