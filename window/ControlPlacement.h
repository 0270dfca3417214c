// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's controls stand at any size. The layout (Unit1.ui) fixes
// every control in pixels for the default client size; the left column and the
// top row stay there. The right-hand part follows the window as GrowingColumn
// says: the cross-section takes the change in width and shares the change in
// height with the strip under it, each down to its floor. In the strip the head
// over time takes the change in width and the equilibrium panel keeps its size
// at the right; the design curve covers the head over time exactly, and the
// "Arquivo" button stays above the cross-section's right edge. Captions size
// themselves to their text.
#pragma once

#include <QRect>
#include <QSize>

#include "window/GrowingColumn.h"

class QWidget;
namespace Ui {
class TForm1;
}

class ControlPlacement {
public:
    // The client size the layout is drawn for.
    static constexpr QSize kDefaultClientSize{1234, 786};
    // The smallest client area: it fits a 1366 x 768 screen with a panel and a
    // title bar, and a 1600 x 1000 screen at a display scale of 1.5.
    static constexpr QSize kMinimumClientSize{960, 600};

    // Takes the rectangles of `ui`'s controls as laid out, for the default
    // size, and keeps `window` no smaller than the smallest client area.
    ControlPlacement(QWidget &window, Ui::TForm1 &ui, QWidget &fileButton, QWidget &curveView);

    // Puts every control that follows the window where it belongs at `size`.
    void place(QSize size) const;
    // The captions as wide as their text in the language in use.
    void fitCaptions() const;

private:
    Ui::TForm1 &ui_;
    QWidget &fileButton_;
    QWidget &curveView_;
    // Cell 0 is the cross-section, cell 1 the strip under it with the head
    // over time and the equilibrium panel.
    GrowingColumn column_{kDefaultClientSize};
    int stripCell_ = 0;
    QRect hydrographAtDefault_;
    QRect panelAtDefault_;
};
