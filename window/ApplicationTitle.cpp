// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ApplicationTitle.h"

#include <QFileInfo>

// Cutting at the first dot gives "My" for "my.app.exe"; a name that starts with a dot ends up
// empty and is returned empty.
QString applicationTitle(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}
