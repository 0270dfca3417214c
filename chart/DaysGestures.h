// SPDX-License-Identifier: GPL-3.0-or-later
// The head over time's wheel, drag and double-click, turned into the days it
// shows, for the window's chart and the page's alike. The front end hands
// over where the pointer is, in pixels across the plot; the days chosen go
// to Hydrograph::chooseDays, which makes them sound.
#pragma once

#include <optional>

#include "chart/DaysInView.h"

class Hydrograph;

namespace days_gestures {

// Each notch of the wheel scales the days on show by this, about the day
// under the pointer: turned away from the user it comes closer, towards
// the user it goes back.
inline constexpr double kZoomPerNotch = 0.85;
// A wheel's notch, in the eighths of a degree a wheel event counts.
inline constexpr double kAnglePerNotch = 120;

// The days after `notches` notches of the wheel (positive: away from the
// user; fractions from a fine-grained wheel count as such) with the pointer
// `atPx` pixels from the left of a plot `widthPx` wide. A scaled range that
// no longer has finite ends leaves the days as they were; arguments that are
// not finite, or a width that is not positive, give none.
std::optional<DaysInView::Range> zoomed(DaysInView::Range days, double notches, double atPx, double widthPx);

// The days once a drag that began on `start` has moved the pointer `movedPx`
// pixels to the right (negative: left) across a plot `widthPx` wide: the
// days it held move the other way, so the day under the pointer stays under
// it. None for arguments as above.
std::optional<DaysInView::Range> dragged(DaysInView::Range start, double movedPx, double widthPx);

}  // namespace days_gestures

// The gestures over one chart's days. Days already on show are not chosen
// again: a wheel turned sideways, or a drag that has not moved, leaves the
// days following the run, as a click does.
class DaysGestures {
public:
    explicit DaysGestures(Hydrograph &chart) : chart_(chart) {}

    // A turn of the wheel; false when refused (see days_gestures::zoomed).
    bool zoom(double notches, double atPx, double widthPx);
    // A drag holds the days on show as it starts; each move says how far the
    // pointer has gone since. A move with no drag started is refused.
    void startDrag();
    bool drag(double movedPx, double widthPx);
    void endDrag() { dragStart_.reset(); }
    bool dragging() const { return dragStart_.has_value(); }
    // A double-click shows the whole run.
    void doubleClick();

private:
    void choose(DaysInView::Range days);

    Hydrograph &chart_;
    std::optional<DaysInView::Range> dragStart_;
};
