// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FormControls.h"

#include "model/InputTable.h"

namespace vadorim {

std::string_view inputName(FormControls::Input input)
{
    const auto k = static_cast<std::size_t>(input);
    return k < kInputs.size() ? kInputs[k].name : std::string_view();
}

}  // namespace vadorim
