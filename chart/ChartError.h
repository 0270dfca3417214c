// SPDX-License-Identifier: GPL-3.0-or-later
// A chart operation refused: the message is the one the user sees.
#pragma once

#include <stdexcept>

class ChartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An axis's range turned around, as the platform words it.
inline constexpr const char *kAxisMinimumMessage = "Axis Minimum Value must be <= Maximum";
inline constexpr const char *kAxisMaximumMessage = "Axis Maximum Value must be >= Minimum";
