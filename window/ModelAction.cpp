// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ModelAction.h"

#include <QAction>

ModelAction::ModelAction(QWidget *window, Hooks hooks)
    : QObject(window), window_(window), hooks_(std::move(hooks)), action_(new QAction(this))
{
    action_->setObjectName(QStringLiteral("modelConventions"));
    connect(action_, &QAction::triggered, this, &ModelAction::open);
    // Called here as well, so the action has its words before any language change.
    retranslate();
}

void ModelAction::retranslate()
{
    action_->setText(tr("Convenções do &modelo…"));
    action_->setToolTip(tr("Escolhe a profundidade média do fluxo, a profundidade equivalente e a curva de "
                           "rebaixamento dos manuais, e mostra o espaçamento de Hooghoudt e a descarga"));
}

void ModelAction::open()
{
    // Only one dialog at a time: triggering the action again while it is open does nothing.
    if (dialog_)
        return;
    dialog_ = new ModelDialog(window_);
    // The dialog deletes itself on close, and the destroyed connection below clears dialog_, so
    // the next trigger builds a fresh one.
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->setChoice(hooks_.current(), hooks_.decimalSeparator());
    // Only an accepted dialog reaches apply, which reads the choice the dialog stored just before
    // it emitted accepted.
    connect(dialog_, &QDialog::accepted, this, [this] { hooks_.apply(dialog_->choice()); });
    connect(dialog_, &QObject::destroyed, this, [this] { dialog_ = nullptr; });
    // Window-modal and not blocking: the run goes on behind it.
    dialog_->open();
}
