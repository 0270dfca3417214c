// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelDialog.h"

#include <QEvent>
#include <QPushButton>

#include "ModelError.h"
#include "TextbookWords.h"
#include "TickSteps.h"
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
    ui->meanFlowDepth->addItems({tr("D + (h0 + ht)/2: modelo original"), tr("D + (h0 + ht)/4: notas de curso brasileiras"),
                                 tr("D + h0/2: USBR Drainage Manual"), tr("D: ILRI, Publicação 16")});
    ui->decay->clear();
    ui->decay->addItems({tr("1,16·e^(−αt): modelo original"), tr("Série completa de Dumm (USBR): começa em h0")});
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
    ui->meanFlowDepth->setCurrentIndex(static_cast<int>(conventions.meanFlowDepth));
    ui->decay->setCurrentIndex(static_cast<int>(conventions.decay));
    ui->equivalentDepth->setChecked(conventions.drainRadius.has_value());
    ui->drainRadius->setText(QString::fromStdString(
        vadorim::shortLengthText(conventions.drainRadius.value_or(vadorim::kDefaultDrainRadius), decimalSeparator)));
    showEquivalentDepth(conventions.drainRadius.has_value());
    ui->steadyState->setChecked(choice.withSteadyState);
    ui->problem->clear();
}

void ModelDialog::restoreOriginal()
{
    setChoice({{}, ui->steadyState->isChecked()}, decimalSeparator_);
}

void ModelDialog::accept()
{
    Choice chosen;
    chosen.conventions.meanFlowDepth = static_cast<MeanFlowDepth>(ui->meanFlowDepth->currentIndex());
    chosen.conventions.decay = static_cast<HeadDecay>(ui->decay->currentIndex());
    chosen.withSteadyState = ui->steadyState->isChecked();
    if (ui->equivalentDepth->isChecked()) {
        double radius = 0;
        try {
            radius = vadorim::readInputText(ui->drainRadius->text().toStdString(), decimalSeparator_);
        } catch (const vadorim::ModelError &) {
            radius = -1;
        }
        if (!(radius > 0)) {
            ui->problem->setText(tr("O raio do dreno r0 deve ser um número maior que 0, com %1 como separador decimal.")
                                     .arg(QString::fromStdString(decimalSeparator_)));
            ui->drainRadius->setFocus();
            return;
        }
        chosen.conventions.drainRadius = radius;
    }
    choice_ = chosen;
    QDialog::accept();
}

void ModelDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fillChoices();
    }
}
