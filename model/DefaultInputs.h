// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the input boxes hold when the window opens. K's is written with
// the user's decimal separator, so the defaults convert under every locale.
#pragma once

#include <string>
#include <string_view>

#include "model/FormControls.h"

namespace vadorim {

std::string defaultInputText(FormControls::Input input, std::string_view decimalSeparator);

// `text`, a figure written with ".", as typed by a user whose decimal
// separator is `decimalSeparator`.
std::string withDecimalSeparator(std::string_view text, std::string_view decimalSeparator);

// What the two output boxes hold before the first tick.
inline constexpr std::string_view kInitialTimeText = "";
inline constexpr std::string_view kInitialCountText = "3";

}  // namespace vadorim
