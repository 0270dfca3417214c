// What the program sets up around its one window: the pixel layout kept on every
// display, stand-ins for the fonts the layout names, its version and its icon.
#pragma once

class QApplication;
class QIcon;

namespace vadorim {

// Called before the application object exists: no high-DPI scaling, so the
// window keeps its layout in pixels.
void keepPixelLayout();

// Called once the application object exists.
void prepareApplication(QApplication &application, const QIcon &icon);

// Where a font the layout names is missing, a close one of the same kind stands in.
void installFontStandIns();

}  // namespace vadorim
