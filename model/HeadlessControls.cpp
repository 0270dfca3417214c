// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/HeadlessControls.h"

#include "model/DefaultInputs.h"

namespace vadorim {

HeadlessControls::HeadlessControls(std::string_view decimalSeparator)
    : timeText_(kInitialTimeText), countText_(kInitialCountText)
{
    for (int k = 0; k < kInputCount; ++k)
        inputs_[static_cast<std::size_t>(k)] = defaultInputText(static_cast<Input>(k), decimalSeparator);
}

}  // namespace vadorim
