// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the model's heads into chart points. Curves are sampled every 0.25 m
// from the first drain: StepCount + 1 positions (none when that is 0 or less).
// The water table between the drains is the parabola through both drains with
// its apex h at mid-spacing: y = 4 h (x/L - (x/L)^2), in metres.
#pragma once

#include <cstdint>
#include <optional>

#include "model/Constants.h"
#include "model/FloatChecks.h"

class TChartSeries;

namespace vadorim {

// Appends the water-table profile of head `head` to an empty series.
void drawProfile(TChartSeries &series, double head, double L, std::int32_t stepCount);

// Replaces the series' points by the profile of `head`, worked out only when
// the series is read: the same points drawProfile appends.
void setProfile(TChartSeries &series, double head, double L, std::int32_t stepCount);

// Throws ModelError "Floating point overflow" when the profile of `head` would
// hold a point beyond the range of a double. Between the drains no point
// exceeds the head itself, but the last grid position may lie up to an eighth
// of a metre beyond the second drain, where the parabola falls away steeply
// for a spacing of a step or two (-8 h at x = 2 L).
void checkProfileFits(double head, double L, std::int32_t stepCount);

// The same check for many heads on one spacing: the shape of the parabola at
// the farthest grid position is worked out once.
class ProfileEdge {
public:
    ProfileEdge(double L, std::int32_t stepCount);
    // Throws ModelError "Floating point overflow" as checkProfileFits does.
    void checkFits(double head) const
    {
        if (hasEdge_)
            storeDouble(kParabolaFactor * head * shape_);
    }

private:
    bool hasEdge_ = false;
    long double shape_ = 0;  // x/L - (x/L)^2 at the farthest grid position
};

// Appends the flat root-zone line at P / 3 to an empty series.
void drawRootZone(TChartSeries &series, double P, std::int32_t stepCount);

// Replaces the series' points by the root-zone line, worked out only when the
// series is read: the same points drawRootZone appends.
void setRootZone(TChartSeries &series, double P, std::int32_t stepCount);

// The height of the root-zone line, P / 3, as drawRootZone draws it; none when
// the line has no points (a step count below 0).
std::optional<double> rootZoneLevel(double P, std::int32_t stepCount);

// Puts the two drains at (0, 0) and (38, 0), the default spacing, into the
// empty drain series, before any input has been read.
void placeDrainMarkers(TChartSeries &drains);

// Moves the two drains to (0, 0) and (L, 0).
void moveDrainMarkers(TChartSeries &drains, double L);

}  // namespace vadorim
