// SPDX-License-Identifier: GPL-3.0-or-later
// A real Form1, shown offscreen, whose failure reports are recorded instead of
// shown, with helpers to reach its controls by name and to run ticks.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ChartView.h"
#include "Unit1.h"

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
