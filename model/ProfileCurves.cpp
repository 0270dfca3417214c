// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProfileCurves.h"

#include "model/Constants.h"
#include "model/FloatChecks.h"
#include "chart/TChartSeries.h"

namespace vadorim {

namespace {

// The grid position grows by repeated addition of 0.25 m, which is exact in a
// double for every spacing the model accepts, so no wide arithmetic is needed.
constexpr double kGridStepMetres = static_cast<double>(kGridStep);

// Number of grid positions.
std::int64_t gridCount(std::int32_t stepCount)
{
    const std::int64_t count = static_cast<std::int64_t>(stepCount) + 1;
    return count > 0 ? count : 0;
}

// Height of the profile with apex factor 4 h at position x.
double profileHeight(long double apexFactor, double x, double L)
{
    const long double u = x / static_cast<long double>(L);
    return storeDouble(apexFactor * (u - u * u));
}

// The root-zone line's height: P / 3.
double rootZoneHeight(double P)
{
    return storeDouble(P / kRootZoneDivisor);
}

}  // namespace

ProfileEdge::ProfileEdge(double L, std::int32_t stepCount)
{
    // The farthest grid position is where the parabola is lowest; positions
    // are exact multiples of the step, as drawProfile reaches them.
    if (gridCount(stepCount) > 1) {
        hasEdge_ = true;
        const double x = static_cast<double>(stepCount * kGridStep);
        const long double u = x / static_cast<long double>(L);
        shape_ = u - u * u;
    }
}

void checkProfileFits(double head, double L, std::int32_t stepCount)
{
    ProfileEdge(L, stepCount).checkFits(head);
}

void drawProfile(TChartSeries &series, double head, double L, std::int32_t stepCount)
{
    const std::int64_t count = gridCount(stepCount);
    series.reserve(static_cast<std::size_t>(count));
    const long double apexFactor = kParabolaFactor * head;
    double x = 0.0;
    for (std::int64_t k = 0; k < count; ++k) {
        series.AddXY(x, profileHeight(apexFactor, x, L));
        x += kGridStepMetres;
    }
}

void setProfile(TChartSeries &series, double head, double L, std::int32_t stepCount)
{
    series.setPending({[](TChartSeries &s, const PendingPoints &r) { drawProfile(s, r.first, r.second, r.count); },
                       head, L, stepCount});
}

void drawRootZone(TChartSeries &series, double P, std::int32_t stepCount)
{
    const std::int64_t count = gridCount(stepCount);
    series.reserve(static_cast<std::size_t>(count));
    const double y = rootZoneHeight(P);
    double x = 0.0;
    for (std::int64_t k = 0; k < count; ++k) {
        series.AddXY(x, y);
        x += kGridStepMetres;
    }
}

void setRootZone(TChartSeries &series, double P, std::int32_t stepCount)
{
    series.setPending({[](TChartSeries &s, const PendingPoints &r) { drawRootZone(s, r.first, r.count); },
                       P, 0.0, stepCount});
}

std::optional<double> rootZoneLevel(double P, std::int32_t stepCount)
{
    if (gridCount(stepCount) == 0)
        return std::nullopt;
    return rootZoneHeight(P);
}

void placeDrainMarkers(TChartSeries &drains)
{
    drains.AddXY(0.0, 0.0);
    drains.AddXY(kDefaultSpacing, 0.0);
}

void moveDrainMarkers(TChartSeries &drains, double L)
{
    drains.SetYValue(0, 0.0);
    drains.SetYValue(1, 0.0);
    drains.SetXValue(0, 0.0);
    drains.SetXValue(1, L);
}

}  // namespace vadorim
