// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MenuButton.h"

#include <QKeyEvent>

MenuButton::MenuButton(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::StrongFocus);
}

void MenuButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With a menu set, Return or Enter opens it and is accepted, so the key never reaches the
    // window; otherwise the key gets the tool button's own handling.
    if (enter && menu()) {
        showMenu();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}
