// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ControlHelp.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("TForm1", text);
}

QLatin1String objectName(std::string_view name)
{
    // Built from the view's data and size, so the name needs no terminating null.
    return QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

void applyControlHelp(QWidget &window)
{
    for (const ControlHelp &row : controlHelp()) {
        auto *control = window.findChild<QWidget *>(objectName(row.control));
        // Rows naming a control the window lacks are skipped.
        if (!control)
            continue;
        control->setToolTip(translated(row.toolTip));
        control->setAccessibleName(translated(row.name));
        if (row.caption.empty())
            continue;
        if (auto *caption = window.findChild<QLabel *>(objectName(row.caption))) {
            // The caption's mnemonic moves focus to its control, and hovering the caption shows
            // the control's already translated tooltip.
            caption->setBuddy(control);
            caption->setToolTip(control->toolTip());
        }
    }
}
