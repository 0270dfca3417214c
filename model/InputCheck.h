// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs read and checked as the first tick after "Ligar" reads and checks
// them, on a window just created, without the window or its chart: for whoever
// needs a run's inputs, or its first failure, before running it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/FormControls.h"
#include "model/ModelConventions.h"
#include "model/TModelState.h"

namespace vadorim {

// The eight input texts as typed, in FormControls::Input order.
using InputTexts = std::array<std::string, FormControls::kInputCount>;

// Reads the texts into `s` as the tick reads them (L's text only when no
// `spacing` is given; otherwise that spacing is stored in its place), then
// does what the tick does with them before its first head: works out the
// reaction factor, on a copy, and sets the chart's ranges, on the ranges of a
// window just created. Throws what that tick throws, with its message:
// InputError for an input that does not read, ModelError for the reaction
// factor, ChartError for an inverted range. The inputs read before a failure
// stay in `s`, as they do in the tick.
void readInputsAsFirstTick(const InputTexts &texts, std::string_view decimalSeparator, TModelState &s,
                           std::optional<double> spacing = std::nullopt, const ModelConventions &conventions = {});

}  // namespace vadorim
