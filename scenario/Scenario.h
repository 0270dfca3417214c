// SPDX-License-Identifier: GPL-3.0-or-later
// A scenario: what a lecturer hands out so that every student starts from the
// same window, the eight input texts exactly as typed and the mode.
#pragma once

#include <array>
#include <string>

#include "model/FormControls.h"
#include "model/ModelConventions.h"

namespace vadorim {

struct Scenario {
    // In FormControls::Input order (L, K, R, mi, TR, D, P, N), in UTF-8.
    std::array<std::string, FormControls::kInputCount> inputs;
    bool rain = false;  // "Chuva" checked; otherwise "Irrigação"
    // The model's conventions; a file that names none holds the original's.
    ModelConventions conventions;

    std::string &input(FormControls::Input which) { return inputs[static_cast<std::size_t>(which)]; }
    const std::string &input(FormControls::Input which) const { return inputs[static_cast<std::size_t>(which)]; }

    bool operator==(const Scenario &) const = default;
};

}  // namespace vadorim
