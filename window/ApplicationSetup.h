// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up around its one window: the one font of the whole
// program, stand-ins for the fonts the layout names, its version and its icon.
#pragma once

#include <QSize>
#include <memory>

class QApplication;
class QFont;
class QIcon;

namespace vadorim {

// The window's font, Tahoma at 8 points, which every window, message box and
// tooltip of the program uses.
QFont windowFont();

// Called once the application object exists.
void prepareApplication(QApplication &application, const QIcon &icon);

// The application object of the window tests and benchmarks: offscreen, on a
// screen of `screen` device pixels (2560 x 1600, which holds the window at any
// display scale up to 2, unless given), unless QT_QPA_PLATFORM names another
// platform or offscreen settings of its own, with the font stand-ins of the
// program. `argc` must outlive the application.
std::unique_ptr<QApplication> startOffscreenApplication(int &argc, char **argv, QSize screen = QSize(2560, 1600));

}  // namespace vadorim
