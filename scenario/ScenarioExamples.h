// SPDX-License-Identifier: GPL-3.0-or-later
// The named examples a lecturer loads in one click, one row each: a
// Portuguese name, a line on what it teaches, the eight inputs and the mode.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "scenario/Scenario.h"

namespace vadorim {

struct ScenarioExample {
    std::string_view name;    // as the "Exemplos" menu shows it
    std::string_view lesson;  // what the run shows
    // L, K, R, mi, TR, D, P, N, with "." as the decimal separator.
    std::array<std::string_view, FormControls::kInputCount> inputs;
    bool rain = false;
};

std::span<const ScenarioExample> scenarioExamples();

// The example as typed by a user whose decimal separator is `decimalSeparator`.
Scenario exampleScenario(const ScenarioExample &example, std::string_view decimalSeparator);

}  // namespace vadorim
