// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, shown as the caption of failure reports: the
// executable's file name without its folder, cut at its first dot, with the
// first character in upper case and every other in lower case ("vadorim" gives
// "Vadorim", "MyApp.exe" gives "Myapp").
#pragma once

#include <QString>

QString applicationTitle(const QString &executablePath);
