// SPDX-License-Identifier: GPL-3.0-or-later
// "Convenções do modelo": where a lecturer chooses the textbook conventions
// the model computes with (ModelConventions.h), and whether the panel also
// shows Hooghoudt's steady-state spacing and the drain discharge. Opened from
// the "Arquivo" menu, so the window's own layout is unchanged. A drain radius
// that does not read, or is not above 0, keeps the dialog open with the
// reason under the choices, and nothing changes.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "model/ModelConventions.h"

namespace Ui {
class ModelDialog;
}

class ModelDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        vadorim::ModelConventions conventions;
        bool withSteadyState = false;
        bool operator==(const Choice &) const = default;
    };

    explicit ModelDialog(QWidget *parent = nullptr);
    ~ModelDialog() override;

    // Shows `choice`, the radius written with `decimalSeparator`, which also
    // reads what the user types.
    void setChoice(const Choice &choice, const std::string &decimalSeparator);
    // What is chosen; only meaningful once the dialog was accepted.
    const Choice &choice() const { return choice_; }

    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillChoices();
    void showEquivalentDepth(bool on);
    void restoreOriginal();

    std::unique_ptr<Ui::ModelDialog> ui;
    Choice choice_;
    std::string decimalSeparator_ = ",";
};
