// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz case for the number texts: the first byte picks the decimal
// separator (a point for '.', the two-byte U+066B for 0xD9, a comma for
// anything else), the rest is the text typed. The real parser must agree with the
// reference reading: same acceptance, the very same value, or the same message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vadorim::fuzz {

// Empty when the parser and the reference agree; otherwise what differed.
std::string checkNumberText(const std::uint8_t *data, std::size_t size);

}  // namespace vadorim::fuzz
