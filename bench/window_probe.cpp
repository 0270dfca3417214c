// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real window on the display it is given (scripts/check-tick-rate and
// scripts/screenshot start it under Xvfb): chooses a speed, presses "Ligar",
// lets the timer run for a while, then prints the time shown, the timer events
// and the ticks counted, and can save a picture of the window.
//
// It also prints the processor time the process used, and with --every S a
// line every S seconds (CPU share over the last S seconds), to follow a long
// run; and how long the window took to answer a posted event at the end.
//
// With --compare-then-use S it presses "Comparar" S seconds into the run, then
// "Usar": the class comparing the run with one at the largest spacing that meets.
// With --example NAME it loads the named example (as the "Exemplos" menu names
// it, in Portuguese) before pressing "Ligar"; with --curve S it shows the
// design curve in place of the head over time S seconds into the run. The
// model's conventions are chosen as vadorim-sim chooses them, and
// --regime-permanente sim shows Hooghoudt's spacing and the discharge;
// --campo sim draws the field under the chart ("Mostrar o campo no gráfico").
//
//   window_probe [--seconds S] [--interval TR] [--spacing L] [--speed TICKS] [--every S]
//                [--screenshot FILE] [--lang pt|en] [--compare-then-use S] [--example NAME]
//                [--curve S] [--profundidade-media NAME] [--rebaixamento NAME]
//                [--raio-dreno R0] [--regime-permanente sim] [--campo sim]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "window/ApplicationSetup.h"
#include "window/FileMenu.h"
#include "translations/Language.h"
#include "scenario/ScenarioExamples.h"
#include "window/Unit1.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    vadorim::prepareApplication(application, QIcon());

    double seconds = 10;
    double every = 0;
    QString interval;
    QString spacing;
    QString screenshot;
    int speed = 1;
    double compareAt = -1;
    double curveAt = -1;
    QString example;
    // The model's conventions, named as vadorim-sim names them.
    ModelDialog::Choice model;
    bool field = false;
    const QStringList args = application.arguments();
    for (qsizetype k = 1; k + 1 < args.size(); k += 2) {
        if (args[k] == QLatin1String("--seconds"))
            seconds = args[k + 1].toDouble();
        else if (args[k] == QLatin1String("--interval"))
            interval = args[k + 1];
        else if (args[k] == QLatin1String("--screenshot"))
            screenshot = args[k + 1];
        else if (args[k] == QLatin1String("--spacing"))
            spacing = args[k + 1];
        else if (args[k] == QLatin1String("--every"))
            every = args[k + 1].toDouble();
        else if (args[k] == QLatin1String("--curve"))
            curveAt = args[k + 1].toDouble();
        else if (args[k] == QLatin1String("--example"))
            example = args[k + 1];
        else if (args[k] == QLatin1String("--compare-then-use"))
            compareAt = args[k + 1].toDouble();
        else if (args[k] == QLatin1String("--speed"))
            speed = args[k + 1].toInt();
        else if (args[k] == QLatin1String("--profundidade-media"))
            model.conventions.meanFlowDepth =
                vadorim::meanFlowDepthNamed(args[k + 1].toStdString()).value_or(vadorim::MeanFlowDepth::HalfMeanHead);
        else if (args[k] == QLatin1String("--rebaixamento"))
            model.conventions.decay =
                vadorim::headDecayNamed(args[k + 1].toStdString()).value_or(vadorim::HeadDecay::SingleTerm);
        else if (args[k] == QLatin1String("--raio-dreno"))
            model.conventions.drainRadius = args[k + 1].toDouble();
        else if (args[k] == QLatin1String("--regime-permanente"))
            model.withSteadyState = args[k + 1] == QLatin1String("sim");
        else if (args[k] == QLatin1String("--campo"))
            field = args[k + 1] == QLatin1String("sim");
        else if (args[k] == QLatin1String("--lang"))
            vadorim::useLanguage(vadorim::languageFromCode(args[k + 1].toStdString()).value_or(vadorim::Language::Portuguese));
    }

    TForm1 form;
    form.show();
    form.setModelChoice(model);
    form.fieldAction()->setChecked(field);
    if (!interval.isEmpty())
        form.findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(interval);
    if (!spacing.isEmpty())
        form.findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(spacing);
    if (!example.isEmpty()) {
        const auto examples = vadorim::scenarioExamples();
        const auto named = std::find_if(examples.begin(), examples.end(), [&example](const auto &row) {
            return QString::fromUtf8(row.name.data(), qsizetype(row.name.size())) == example;
        });
        if (named == examples.end()) {
            std::fprintf(stderr, "no example named %s\n", qPrintable(example));
            return 2;
        }
        form.fileMenu().loadExample(std::size_t(named - examples.begin()));
    }

    auto *speedBox = form.findChild<QComboBox *>(QStringLiteral("SpeedBox"));
    const int speedIndex = speedBox ? speedBox->findData(speed) : -1;
    if (speedIndex < 0) {
        std::fprintf(stderr, "no speed of %d ticks per timer event\n", speed);
        return 2;
    }
    speedBox->setCurrentIndex(speedIndex);

    long events = 0;
    long long ticks = 0;
    QObject::connect(form.findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout, &form, [&events] { ++events; });
    QObject::connect(&form, &TForm1::tickFinished, &form, [&ticks](bool succeeded) { ticks += succeeded; });
    QElapsedTimer clock;
    const auto processorSeconds = [] {
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        return double(used.tv_sec) + used.tv_nsec / 1e9;
    };
    double lastProcessor = 0;
    double lastWall = 0;
    QTimer progress;
    if (every > 0) {
        progress.setInterval(int(every * 1000));
        QObject::connect(&progress, &QTimer::timeout, &form, [&] {
            const double wall = clock.nsecsElapsed() / 1e9;
            const double processor = processorSeconds();
            std::printf("at %.0f s: CPU %.1f %% over the last %.0f s, %.1f days/s, ticks %lld\n", wall,
                        100 * (processor - lastProcessor) / (wall - lastWall), wall - lastWall, ticks / 100.0 / wall,
                        ticks);
            std::fflush(stdout);
            lastProcessor = processor;
            lastWall = wall;
        });
    }
    // How late a 50 ms timer of the window's thread fires: how long the user's
    // input would wait behind the batches of ticks.
    QElapsedTimer sincePing;
    qint64 worstLateness = 0;
    QTimer ping;
    ping.setInterval(50);
    ping.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ping, &QTimer::timeout, &form, [&] {
        worstLateness = std::max(worstLateness, sincePing.elapsed() - 50);
        sincePing.restart();
    });
    // Give the window a moment to appear, then press "Ligar" as a user would.
    QTimer::singleShot(500, &form, [&] {
        clock.start();
        lastProcessor = processorSeconds();
        sincePing.start();
        ping.start();
        if (every > 0)
            progress.start();
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        if (curveAt >= 0)
            QTimer::singleShot(int(curveAt * 1000), &form, [&form] {
                form.findChild<QToolButton *>(QStringLiteral("CurveButton"))->click();
            });
        if (compareAt >= 0)
            QTimer::singleShot(int(compareAt * 1000), &form, [&form] {
                form.findChild<QToolButton *>(QStringLiteral("compare"))->click();
                auto *use = form.findChild<QPushButton *>(QStringLiteral("useSpacing"));
                if (use->isEnabled())
                    use->click();
                else
                    std::fprintf(stderr, "\"Usar\" is greyed: no spacing to use\n");
            });
        QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &form, [&] {
            const double elapsed = clock.nsecsElapsed() / 1e9;
            const QString shown = form.findChild<QLineEdit *>(QStringLiteral("Edit2"))->text();
            std::printf("elapsed %.3f s, timer events %ld (%.1f per second), ticks %lld (%.1f per second, "
                        "%.2f days/s), time shown %s days, speed box %s, processor %.2f s, "
                        "worst wait of a 50 ms timer %lld ms\n",
                        elapsed, events, events / elapsed, ticks, ticks / elapsed, ticks / elapsed / 100,
                        qPrintable(shown), qPrintable(speedBox->currentText()), processorSeconds(),
                        worstLateness);
            if (!screenshot.isEmpty()) {
                const QPixmap picture = form.screen()->grabWindow(0);
                if (!picture.save(screenshot))
                    std::fprintf(stderr, "could not save %s\n", qPrintable(screenshot));
            }
            application.quit();
        });
    });
    return application.exec();
}
