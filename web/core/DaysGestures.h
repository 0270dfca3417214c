// SPDX-License-Identifier: GPL-3.0-or-later
// The head over time's wheel and drag as the window's chart turns them into
// days (QCustomPlot's range zoom and range drag along the time axis, with its
// default zoom factor): the page hands over where the pointer is, in pixels
// across the plot, and gets the range to choose (Hydrograph::chooseDays,
// which makes it sound).
#pragma once

#include <optional>

#include "chart/DaysInView.h"

namespace vadorim::web::daysGestures {

// Each notch of the wheel scales the days on show by this, about the day
// under the pointer: turned away from the user it comes closer, towards
// the user it goes back.
inline constexpr double kZoomPerNotch = 0.85;

// The days after `notches` notches of the wheel (positive: away from the
// user; fractions from a fine-grained wheel count as such) with the pointer
// `atPx` pixels from the left of a plot `widthPx` wide. A scaled range that
// no longer has finite ends leaves the days as they were, as the window's
// chart does; arguments that are not finite, or a width that is not
// positive, give none.
std::optional<DaysInView::Range> zoomed(DaysInView::Range days, double notches, double atPx, double widthPx);

// The days once a drag that began on `start` has moved the pointer `movedPx`
// pixels to the right (negative: left) across a plot `widthPx` wide: the
// days it held move the other way, so the day under the pointer stays under
// it. None for arguments as above.
std::optional<DaysInView::Range> dragged(DaysInView::Range start, double movedPx, double widthPx);

}  // namespace vadorim::web::daysGestures
