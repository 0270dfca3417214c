// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/DaysGestures.h"

#include <cmath>

namespace vadorim::web::daysGestures {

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
    const double factor = std::pow(kZoomPerNotch, notches);
    const double centre = days.lower + atPx / widthPx * days.width();
    const DaysInView::Range scaled{(days.lower - centre) * factor + centre, (days.upper - centre) * factor + centre};
    return finite(scaled) ? scaled : days;
}

std::optional<DaysInView::Range> dragged(DaysInView::Range start, double movedPx, double widthPx)
{
    if (!usable(start, movedPx, widthPx))
        return std::nullopt;
    const double shift = -movedPx / widthPx * start.width();
    const DaysInView::Range moved{start.lower + shift, start.upper + shift};
    return finite(moved) ? moved : std::optional<DaysInView::Range>();
}

}  // namespace vadorim::web::daysGestures
