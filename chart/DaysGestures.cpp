// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/DaysGestures.h"

#include <cmath>

#include "chart/Hydrograph.h"

namespace days_gestures {

namespace {

bool finite(DaysInView::Range range)
{
    return std::isfinite(range.lower) && std::isfinite(range.upper);
}

bool usable(DaysInView::Range days, double px, double widthPx)
{
    return finite(days) && std::isfinite(px) && std::isfinite(widthPx) && widthPx > 0;
}

}  // namespace

std::optional<DaysInView::Range> zoomed(DaysInView::Range days, double notches, double atPx, double widthPx)
{
    if (!usable(days, atPx, widthPx) || !std::isfinite(notches))
        return std::nullopt;
    // Positive notches give a factor below 1 and so narrow the days: one notch scales by 0.85, two
    // by 0.7225.
    const double factor = std::pow(kZoomPerNotch, notches);
    // The day under the pointer: days 0 to 10 with the pointer at 300 of 600 pixels gives a centre
    // of 5.
    const double centre = days.lower + atPx / widthPx * days.width();
    // Both ends scale about that centre, so its day keeps its pixel: 0 to 10 scaled by 0.85 about
    // 5 gives 0.75 to 9.25.
    const DaysInView::Range scaled{(days.lower - centre) * factor + centre, (days.upper - centre) * factor + centre};
    return finite(scaled) ? scaled : days;
}

std::optional<DaysInView::Range> dragged(DaysInView::Range start, double movedPx, double widthPx)
{
    if (!usable(start, movedPx, widthPx))
        return std::nullopt;
    // The days move against the pointer: 0 to 10, moved 300 pixels right across 600, shift by -5
    // to -5 to 5.
    const double shift = -movedPx / widthPx * start.width();
    const DaysInView::Range moved{start.lower + shift, start.upper + shift};
    // Unlike a zoom, a move whose ends overflow gives none, so drag returns false.
    return finite(moved) ? moved : std::optional<DaysInView::Range>();
}

}  // namespace days_gestures

bool DaysGestures::zoom(double notches, double atPx, double widthPx)
{
    const std::optional<DaysInView::Range> days = days_gestures::zoomed(chart_.shownDays(), notches, atPx, widthPx);
    if (!days)
        return false;
    choose(*days);
    return true;
}

void DaysGestures::startDrag()
{
    dragStart_ = chart_.shownDays();
}

bool DaysGestures::drag(double movedPx, double widthPx)
{
    if (!dragStart_)
        return false;
    const std::optional<DaysInView::Range> days = days_gestures::dragged(*dragStart_, movedPx, widthPx);
    if (!days)
        return false;
    choose(*days);
    return true;
}

void DaysGestures::doubleClick()
{
    // Ending any drag here means later moves are refused until startDrag is called again.
    dragStart_.reset();
    chart_.showWholeRun();
}

void DaysGestures::choose(DaysInView::Range days)
{
    // Equal days skip chooseDays, so the chart's current mode is left alone.
    if (days != chart_.shownDays())
        chart_.chooseDays(days);
}
