// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real window on the display it is given (scripts/check-tick-rate and
// scripts/screenshot start it under Xvfb): chooses a speed, presses "Ligar",
// lets the timer run for a while, then prints the time shown, the timer events
// and the ticks counted, and can save a picture of the window.
//
//   window_probe [--seconds S] [--interval TR] [--speed TICKS] [--screenshot FILE] [--lang pt|en]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "ApplicationSetup.h"
#include "Language.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    vadorim::prepareApplication(application, QIcon());

    double seconds = 10;
    QString interval;
    QString screenshot;
    int speed = 1;
    const QStringList args = application.arguments();
    for (qsizetype k = 1; k + 1 < args.size(); k += 2) {
        if (args[k] == QLatin1String("--seconds"))
            seconds = args[k + 1].toDouble();
        else if (args[k] == QLatin1String("--interval"))
            interval = args[k + 1];
        else if (args[k] == QLatin1String("--screenshot"))
            screenshot = args[k + 1];
        else if (args[k] == QLatin1String("--speed"))
            speed = args[k + 1].toInt();
        else if (args[k] == QLatin1String("--lang"))
            vadorim::useLanguage(vadorim::languageFromCode(args[k + 1].toStdString()).value_or(vadorim::Language::Portuguese));
    }

    TForm1 form;
    form.show();
    if (!interval.isEmpty())
        form.findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(interval);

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
    // Give the window a moment to appear, then press "Ligar" as a user would.
    QTimer::singleShot(500, &form, [&] {
        clock.start();
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &form, [&] {
            const double elapsed = clock.nsecsElapsed() / 1e9;
            const QString shown = form.findChild<QLineEdit *>(QStringLiteral("Edit2"))->text();
            std::printf("elapsed %.3f s, timer events %ld (%.1f per second), ticks %lld (%.1f per second), "
                        "time shown %s days\n",
                        elapsed, events, events / elapsed, ticks, ticks / elapsed, qPrintable(shown));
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
