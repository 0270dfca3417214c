// SPDX-License-Identifier: GPL-3.0-or-later
// The "Convenções do modelo…" action of the "Arquivo" menu: it opens the
// model dialog on the choice in force and hands an accepted one to the
// window, which puts it in force. Its words follow the language in use.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "window/ModelDialog.h"

class QAction;

class ModelAction : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<ModelDialog::Choice()> current;
        std::function<void(const ModelDialog::Choice &)> apply;
        std::function<std::string()> decimalSeparator;
    };

    ModelAction(QWidget *window, Hooks hooks);

    QAction *action() const { return action_; }
    // The dialog while it is open, for tests; null otherwise.
    ModelDialog *dialog() const { return dialog_; }
    void retranslate();

private:
    void open();

    QWidget *window_;
    Hooks hooks_;
    QAction *action_;
    ModelDialog *dialog_ = nullptr;
};
