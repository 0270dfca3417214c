// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-section's curves of a run kept for comparison: its last LF(TR) and
// LF (N) as the chart held them when it was kept, drawn faded beneath the
// live curves. A copy, so the run that goes on cannot change them.
#pragma once

#include <vector>

class TChart;

struct ReferenceCurves {
    struct Curve {
        std::vector<double> x;
        std::vector<double> y;
        friend bool operator==(const Curve &, const Curve &) = default;
    };
    Curve recharge;  // LF(TR), the water table at the end of the last interval
    Curve checkDay;  // LF (N), the water table on the check-day

    // The two curves as `chart` (Chart1's series) holds them now.
    static ReferenceCurves copyOf(const TChart &chart);

    friend bool operator==(const ReferenceCurves &, const ReferenceCurves &) = default;
};
