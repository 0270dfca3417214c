// SPDX-License-Identifier: GPL-3.0-or-later
// Analysis inputs as a test writes them: the window's default texts in the
// given decimal separator, with a few boxes retyped, in either mode.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "analysis/Analysis.h"
#include "model/DefaultInputs.h"

namespace vadorim::testing {

using Typed = std::pair<FormControls::Input, std::string>;

inline AnalysisInputs inputsFor(std::initializer_list<Typed> typed = {}, bool rain = false,
                                const std::string &separator = ",")
{
    AnalysisInputs inputs;
    inputs.decimalSeparator = separator;
    inputs.rain = rain;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        inputs.texts[static_cast<std::size_t>(k)] = defaultInputText(static_cast<FormControls::Input>(k), separator);
    for (const auto &[input, text] : typed)
        inputs.texts[static_cast<std::size_t>(input)] = text;
    return inputs;
}

}  // namespace vadorim::testing
