// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DefaultInputs.h"

#include "model/InputTable.h"

namespace vadorim {

std::string withDecimalSeparator(std::string_view text, std::string_view decimalSeparator)
{
    std::string typed;
    for (char c : text) {
        if (c == '.')
            typed += decimalSeparator;
        else
            typed += c;
    }
    return typed;
}

std::string defaultInputText(FormControls::Input input, std::string_view decimalSeparator)
{
    const auto k = static_cast<std::size_t>(input);
    return k < kInputs.size() ? withDecimalSeparator(kInputs[k].defaultText, decimalSeparator) : std::string();
}

}  // namespace vadorim
