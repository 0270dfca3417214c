// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DaysButtons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include "plot/ChartPainting.h"

namespace {

// One style sheet for both buttons: a thin grey frame and a light fill that turns bluer on hover
// and again when pressed, set on each button so it reaches only that button.
const char *const kLook = "QToolButton { border: 1px solid rgb(170, 170, 170); border-radius: 2px;"
                          " padding: 0px 4px; background: rgb(246, 246, 246); }"
                          "QToolButton:hover { background: rgb(229, 237, 250); }"
                          "QToolButton:pressed { background: rgb(208, 221, 242); }";

QToolButton *smallButton(QWidget *parent, const char *name)
{
    // Parented to the DaysButtons widget, so Qt deletes the button along with it.
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    // In the chart's own small text with a thin frame, so the title row keeps
    // its height.
    button->setFont(chartTextFont());
    button->setStyleSheet(QString::fromLatin1(kLook));
    return button;
}

}  // namespace

// Both buttons are built in the initializer list and parented to this widget before the layout
// exists; the row then places them left to right, "Últimos ciclos" first.
DaysButtons::DaysButtons(QWidget *parent)
    : QWidget(parent), lastCycles_(smallButton(this, "LastCyclesButton")), wholeRun_(smallButton(this, "WholeRunButton"))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(lastCycles_);
    row->addWidget(wholeRun_);
    // Each button's click is passed on as this widget's own signal, without the checked flag, so
    // the window connects to DaysButtons and not to the buttons.
    connect(lastCycles_, &QToolButton::clicked, this, &DaysButtons::lastCyclesClicked);
    connect(wholeRun_, &QToolButton::clicked, this, &DaysButtons::wholeRunClicked);
    // The texts are set here at construction and again by changeEvent on each language change.
    showTexts();
}

void DaysButtons::showTexts()
{
    lastCycles_->setText(tr("Últimos ciclos"));
    lastCycles_->setToolTip(tr("Mostra os últimos cinco turnos de rega (5 × TR) e acompanha a simulação"));
    wholeRun_->setText(tr("Ver tudo"));
    wholeRun_->setToolTip(tr("Mostra a simulação inteira (também com um clique duplo no gráfico)"));
}

void DaysButtons::changeEvent(QEvent *event)
{
    // The base class handles the event first; only a language change rewords the buttons.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        showTexts();
}
