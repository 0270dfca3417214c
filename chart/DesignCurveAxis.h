// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve's head axis: from 0 to a little above the highest thing
// drawn, leaving room for the largest spacing's label.
#pragma once

#include <cmath>

namespace vadorim {

// The axis's upper end for `top`, the highest head drawn (the curve, the
// root-zone line and the dot at L): 15 % above it; 1 when nothing above 0 is
// drawn; `top` itself when the room above would overflow.
inline double designCurveHeadTop(double top)
{
    constexpr double kHeadroom = 1.15;
    if (!(top > 0))
        return 1;
    const double withRoom = top * kHeadroom;
    return std::isfinite(withRoom) ? withRoom : top;
}

}  // namespace vadorim
