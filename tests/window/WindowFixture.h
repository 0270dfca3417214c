// SPDX-License-Identifier: GPL-3.0-or-later
// A real Form1, shown offscreen, whose failure reports are recorded instead of
// shown, with helpers to reach its controls by name and to run ticks.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plot/ChartView.h"
#include "window/Unit1.h"

namespace vadorim::testing {

struct Report {
    QString title;
    QString text;
};

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture()
    {
        form.failureReports().setPresenter(
            [this](const QString &title, const QString &text) { reports.push_back({title, text}); });
        // The tests deliver the timer's events and count the ticks each runs;
        // a loaded or sanitized build must not cut a batch short. The batch's
        // budget has tests of its own, with a clock they control (session tests).
        form.setBatchBudget(std::nullopt);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <class Widget = QWidget>
    Widget *control(const char *name)
    {
        auto *widget = form.findChild<Widget *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QLineEdit *edit(const char *name) { return control<QLineEdit>(name); }
    QPushButton *button(const char *name) { return control<QPushButton>(name); }
    QTimer *timer() { return control<QTimer>("Timer1"); }
    ChartView *chart() { return control<ChartView>("Chart1"); }

    // A click on a radio button's round indicator, where a user clicks it.
    void clickRadio(const char *name)
    {
        QWidget *radio = control(name);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(7, radio->height() / 2));
    }

    // "Ligar" with the real timer held back, so that only the test's own ticks
    // run, however slowly a loaded or sanitized build goes.
    void ligarWithoutTimer()
    {
        form.Button1Click();
        timer()->stop();
    }

    // The timer's events, delivered as the timer delivers them, without waiting for it.
    void tick(int count = 1)
    {
        for (int k = 0; k < count; ++k)
            form.Timer1Timer();
    }

    // Lets the queued repaint of the chart happen.
    static void settle() { QCoreApplication::processEvents(); }

    // A hundred ticks a repaint: the bars fall by several pixels between two
    // repaints, so each must clear where they were; irrigations raise them
    // again. What the window shows of the cross-section on the (offscreen)
    // screen is compared with a second view of the same data, drawn from
    // nothing.
    void expectChartOnScreenAsDrawnAfresh()
    {
        auto *speed = control<QComboBox>("SpeedBox");
        speed->setCurrentIndex(speed->findData(100));
        ligarWithoutTimer();
        for (int event = 1; event <= 16; ++event) {
            tick();
            settle();
            if (event % 4 != 0 && event != 7 && event != 8)  // irrigated at tick 702
                continue;
            SCOPED_TRACE(event);
            // The window asks for its repaint a few milliseconds on.
            QTest::qWait(50);
            // What the window's backing store holds, in device pixels: the
            // offscreen screen's own grab is at one pixel per pixel.
            QPaintDevice *store = form.backingStore()->paintDevice();
            ASSERT_EQ(store->devType(), int(QInternal::Image));
            const QImage &window = *static_cast<QImage *>(store);
            const double ratio = window.devicePixelRatio();
            const QRect area(chart()->mapTo(&form, QPoint(0, 0)) * ratio, chart()->size() * ratio);
            const QImage onScreen = window.copy(area).convertToFormat(QImage::Format_RGB32);
            TChart *data = chart()->chart();
            QImage fromNothing;
            {
                ChartView fresh;
                fresh.resize(chart()->size());
                fresh.setChart(data);
                fresh.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
                settle();
                fromNothing = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
                fresh.setChart(nullptr);
            }
            chart()->setChart(data);  // takes the data's changes again
            ASSERT_EQ(onScreen.size(), fromNothing.size());
            EXPECT_TRUE(onScreen == fromNothing);
            settle();
        }
    }

    // A number as the window writes it, with the decimal separator in use.
    QString number(const char *pointText)
    {
        return QString::fromUtf8(pointText).replace(QLatin1Char('.'),
                                                      QString::fromStdString(form.simulation().decimalSeparator()));
    }

    TForm1 form;
    std::vector<Report> reports;
};

}  // namespace vadorim::testing
