// What the program sets up around its one window: the pixel layout kept on every
// display, stand-ins for the fonts the layout names, its version and its icon.
#pragma once

#include <memory>

class QApplication;
class QIcon;

namespace vadorim {

// Called before the application object exists: no high-DPI scaling, so the
// window keeps its layout in pixels.
void keepPixelLayout();

// Called once the application object exists.
void prepareApplication(QApplication &application, const QIcon &icon);

// The application object of the window tests and benchmarks: offscreen unless
// QT_QPA_PLATFORM names another platform, with the pixel layout and the font
// stand-ins of the program. `argc` must outlive the application.
std::unique_ptr<QApplication> startOffscreenApplication(int &argc, char **argv);

}  // namespace vadorim
