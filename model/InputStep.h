// SPDX-License-Identifier: GPL-3.0-or-later
// The − and + steps beside an input box: the text one step down or up from
// the one typed, over the input's typical range (model/InputTable.h), written
// as the program writes numbers, with the decimal separator in force.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/FormControls.h"
#include "model/InputCheck.h"

namespace vadorim {

enum class StepDirection { Down, Up };

// One step is the 1-2-5 number nearest a tenth of the typical range (10 m for
// L, 0,5 m/dia for K, 1 day for TR); N's range runs up to TR's value, so its
// step comes from TR's typical top, and the top is TR's text when it reads.
double inputStep(FormControls::Input input);

// The text one step from `texts[input]`: the next multiple of the step above
// (Up) or below (Down), kept within the typical range. A value outside the
// range steps to the nearer end; at an end, or past it, in the direction of
// the step, there is no step, and none for a text that does not read.
std::optional<std::string> steppedText(FormControls::Input input, const InputTexts &texts, StepDirection direction,
                                       std::string_view decimalSeparator);

}  // namespace vadorim
