// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/InputTable.h"

namespace vadorim {

std::optional<FormControls::Input> inputNamed(std::string_view name)
{
    for (const InputInfo &info : kInputs) {
        if (info.name == name)
            return info.input;
    }
    return std::nullopt;
}

}  // namespace vadorim
