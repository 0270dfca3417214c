// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: at its wanted size, centred in the screen's
// available area when it fits there; otherwise made smaller (never below its
// minimum) and moved so that its frame stays inside that area.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The client rectangle for a window of client size `wanted`, at least
// `minimum`, with a frame of `frame` around its client area, on a screen whose
// available area is `available`.
QRect placeWindow(QSize wanted, QSize minimum, QMargins frame, QRect available);
