// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ModelDialog.h"

#include <QEvent>
#include <QPushButton>

#include "session/TextbookWords.h"
#include "ui_ModelDialog.h"

using vadorim::HeadDecay;
using vadorim::MeanFlowDepth;

ModelDialog::ModelDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ModelDialog)
{
    ui->setupUi(this);
    fillChoices();
    connect(ui->equivalentDepth, &QCheckBox::toggled, this, &ModelDialog::showEquivalentDepth);
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &ModelDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &ModelDialog::reject);
    connect(ui->buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &ModelDialog::restoreOriginal);
    // Shows a default Choice with the default "," separator until the caller's setChoice replaces
    // it.
    setChoice({}, decimalSeparator_);
}

ModelDialog::~ModelDialog() = default;

void ModelDialog::fillChoices()
{
    // Each choice named after its formula and its source, in the order of the
    // enums, which is the order the items keep.
    const int mean = ui->meanFlowDepth->currentIndex();
    const int decay = ui->decay->currentIndex();
    ui->meanFlowDepth->clear();
    for (const char *choice : vadorim::kMeanFlowDepthChoices)
        ui->meanFlowDepth->addItem(tr(choice));
    ui->decay->clear();
    for (const char *choice : vadorim::kHeadDecayChoices)
        ui->decay->addItem(tr(choice));
    // Before the first fill the boxes are empty and report -1, so the first item is chosen. On a
    // language change the index read before the clear comes back.
    ui->meanFlowDepth->setCurrentIndex(std::max(mean, 0));
    ui->decay->setCurrentIndex(std::max(decay, 0));
}

void ModelDialog::showEquivalentDepth(bool on)
{
    ui->drainRadius->setEnabled(on);
    ui->drainRadiusLabel->setEnabled(on);
}

void ModelDialog::setChoice(const Choice &choice, const std::string &decimalSeparator)
{
    choice_ = choice;
    decimalSeparator_ = decimalSeparator;
    const vadorim::ModelConventions &conventions = choice.conventions;
    // The enum's value is the item's index, which the fill order keeps.
    ui->meanFlowDepth->setCurrentIndex(static_cast<int>(conventions.meanFlowDepth));
    ui->decay->setCurrentIndex(static_cast<int>(conventions.decay));
    // With no radius in force the box is unchecked, but it still shows the default radius in the
    // given separator, ready for when it is checked.
    ui->equivalentDepth->setChecked(conventions.drainRadius.has_value());
    ui->drainRadius->setText(QString::fromStdString(
        vadorim::shortLengthText(conventions.drainRadius.value_or(vadorim::kDefaultDrainRadius), decimalSeparator)));
    showEquivalentDepth(conventions.drainRadius.has_value());
    ui->steadyState->setChecked(choice.withSteadyState);
    // Clears any refusal left by an earlier accept.
    ui->problem->clear();
}

void ModelDialog::restoreOriginal()
{
    // Puts the default conventions back, but the steady-state box keeps what it shows now.
    setChoice({{}, ui->steadyState->isChecked()}, decimalSeparator_);
}

void ModelDialog::accept()
{
    Choice chosen;
    chosen.conventions.meanFlowDepth = static_cast<MeanFlowDepth>(ui->meanFlowDepth->currentIndex());
    chosen.conventions.decay = static_cast<HeadDecay>(ui->decay->currentIndex());
    chosen.withSteadyState = ui->steadyState->isChecked();
    // The radius is read only when equivalent depth is checked. Otherwise drainRadius stays empty.
    if (ui->equivalentDepth->isChecked()) {
        const auto radius = vadorim::typedDrainRadius(ui->drainRadius->text().toStdString(), decimalSeparator_);
        // A radius that does not read leaves choice_ as it was and keeps the dialog open. The
        // message names the separator expected, and the focus goes back to the radius box.
        if (!radius) {
            ui->problem->setText(tr(vadorim::kDrainRadiusRefused).arg(QString::fromStdString(decimalSeparator_)));
            ui->drainRadius->setFocus();
            return;
        }
        chosen.conventions.drainRadius = *radius;
    }
    // Stored before QDialog::accept, so that whoever listens to accepted reads the new choice.
    choice_ = chosen;
    QDialog::accept();
}

void ModelDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // After the base handling, the .ui words are written again and the combo items are refilled,
    // keeping the chosen indexes.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fillChoices();
    }
}
