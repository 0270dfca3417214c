// SPDX-License-Identifier: GPL-3.0-or-later
// The two small buttons in the title row of the head over time that choose
// its days: "Últimos ciclos" (the last five irrigation intervals, following
// the run) and "Ver tudo" (the whole run). They tell the window; the window
// tells the chart data. They take no keyboard focus, like the chart itself,
// so the window's tab order stays as it is.
#pragma once

#include <QWidget>

class QToolButton;

class DaysButtons : public QWidget {
    Q_OBJECT
public:
    explicit DaysButtons(QWidget *parent = nullptr);

    QToolButton *lastCyclesButton() const { return lastCycles_; }
    QToolButton *wholeRunButton() const { return wholeRun_; }

signals:
    void lastCyclesClicked();
    void wholeRunClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTexts();

    QToolButton *lastCycles_;
    QToolButton *wholeRun_;
};
