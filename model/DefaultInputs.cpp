// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultInputs.h"

namespace vadorim {

std::string defaultInputText(FormControls::Input input, std::string_view decimalSeparator)
{
    using Input = FormControls::Input;
    switch (input) {
    case Input::L: return "38";
    case Input::K: {
        std::string text = "0";
        text += decimalSeparator;
        text += '5';
        return text;
    }
    case Input::R: return "10";
    case Input::mi: return "5";
    case Input::TR: return "7";
    case Input::D: return "1";
    case Input::P: return "1";
    case Input::N: return "3";
    }
    return {};
}

}  // namespace vadorim
