// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: at its wanted size, centred in the screen's
// available area when it fits there; otherwise made smaller (never below its
// minimum) and moved so that its frame stays inside that area.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The client rectangle for a window of client size `wanted`, at least
// `minimum`, with a frame of `frame` around its client area, on a screen whose
// available area is `available`.
QRect placeWindow(QSize wanted, QSize minimum, QMargins frame, QRect available);

// The part of a screen's available area, given in logical pixels at a display
// scale of `devicePixelRatio`, that is sure to be covered by the screen's
// device pixels. The logical size of a scaled screen is rounded (1600 device
// pixels at 1.5 are reported as 1067), and a window that large would stick
// out by a device pixel; the size here is rounded down instead. At a whole
// scale nothing is lost.
QRect deviceFitted(QRect available, qreal devicePixelRatio);

// Places `window` on its screen: at its size, centred in the screen's free
// area, smaller when it does not fit there, its frame as it stands now.
void placeOnScreen(QWidget &window);
