// SPDX-License-Identifier: GPL-3.0-or-later
// A compact button that opens its menu: on a click, and from the keyboard on
// Space, Enter or Return once the focus is on it. Enter must stay with it: let
// through, the window would take it for "Ligar".
#pragma once

#include <QToolButton>

class MenuButton : public QToolButton {
    Q_OBJECT
public:
    explicit MenuButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
