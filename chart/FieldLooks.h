// SPDX-License-Identifier: GPL-3.0-or-later
// How the field under the cross-section looks (chart/FieldPicture.h), as
// both front ends draw it when it is shown: pale fills, so the curves over
// them keep their contrast (chart/PageLooks.h), a hatched impermeable layer,
// the surface in the head over time's brown, pooled water and drain pipes.
#pragma once

#include "chart/Chart1Style.h"

namespace field_looks {

inline constexpr ChartRgb kSoil = {237, 226, 204};       // the unsaturated soil
inline constexpr ChartRgb kSaturated = {212, 229, 243};  // below the drains, always under water
inline constexpr ChartRgb kRootBand = {220, 238, 206};   // from the RAÍZES line to the surface
inline constexpr ChartRgb kBarrier = {96, 84, 72};       // the impermeable layer's line and hatching
inline constexpr ChartRgb kSurface = {140, 90, 40};      // the soil surface: the head over time's brown
inline constexpr ChartRgb kPool = {58, 120, 200};        // water pooled on the surface
inline constexpr ChartRgb kDrainPipe = {64, 64, 64};     // a drain's wall
// Above the surface the picture keeps this share of the plot's height as
// open air, where pooled water shows; the axis still ends at the surface.
inline constexpr double kAirShare = 0.12;
// The pooled water's depth drawn, as a share of that air: the model says
// that water pools, not how deep.
inline constexpr double kPoolShare = 0.5;
// A drain pipe's radius on screen, pixels.
inline constexpr int kDrainPipeRadius = 11;

}  // namespace field_looks
