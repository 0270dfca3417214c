// SPDX-License-Identifier: GPL-3.0-or-later
// A chart operation refused: the message is the one the user sees.
#pragma once

#include <stdexcept>

class ChartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
