// SPDX-License-Identifier: GPL-3.0-or-later
// A run kept for comparison: the inputs its last tick read, its head over time
// with the settled check-day head on show at that tick, and its last
// cross-section curves. A front end draws it faded beside the run that goes on
// and lists its inputs, so a class sees what a change did.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/FormControls.h"
#include "chart/Hydrograph.h"
#include "chart/ReferenceCurves.h"

namespace vadorim {

struct RunReference {
    std::array<std::string, FormControls::kInputCount> texts;
    bool rain = false;
    std::string decimalSeparator;
    std::shared_ptr<const Hydrograph::Reference> heads;
    ReferenceCurves curves;
};

}  // namespace vadorim
