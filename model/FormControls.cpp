// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"

namespace vadorim {

std::string_view inputName(FormControls::Input input)
{
    switch (input) {
    case FormControls::Input::L: return "L";
    case FormControls::Input::K: return "K";
    case FormControls::Input::R: return "R";
    case FormControls::Input::mi: return "mi";
    case FormControls::Input::TR: return "TR";
    case FormControls::Input::D: return "D";
    case FormControls::Input::P: return "P";
    case FormControls::Input::N: return "N";
    }
    return {};
}

}  // namespace vadorim
