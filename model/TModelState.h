// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the model remembers from one tick to the next: the eight inputs as
// last parsed and the running quantities of the current fall. All zero at start.
#pragma once

#include <cstdint>

namespace vadorim {

struct TModelState {
    // Inputs, as last read from their boxes.
    double L = 0;   // drain spacing, m
    double K = 0;   // saturated hydraulic conductivity, m/day
    double R = 0;   // depth of one recharge, mm
    double mi = 0;  // drainable porosity, %
    double TR = 0;  // irrigation interval, days (pushed ahead of t in rain mode)
    double D = 0;   // depth of the impermeable layer below the drains, m
    double P = 0;   // height of the soil surface above the drains, m
    double N = 0;   // check-day: age of the water table for the LF (N) snapshot, days

    // Running quantities.
    double t = 0;      // days since the last recharge
    double h0 = 0;     // head above the drains at the start of the current fall, m
    double ht = 0;     // mid-spacing head at time t, m
    double alpha = 0;  // Glover–Dumm reaction factor, 1/day
    double Deq = 0;    // flow depth used for alpha, m
    std::int32_t StepCount = 0;        // 0.25 m steps across the spacing
    std::int32_t IrrigationCount = 0;  // recharges counted in this run
    std::int32_t NPending = 0;         // 1 while the LF (N) snapshot is still to be drawn
};

}  // namespace vadorim
