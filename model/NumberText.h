// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the user types and reads them, with the decimal separator of the
// user's locale passed in (a comma under Portuguese, a point under English).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vadorim {

// Converts an input text to a number in the wide format. Accepted, in order:
// spaces (U+0020 only), an optional sign, digits, optionally the separator and
// more digits (together at least one character), an optional exponent (E or e,
// an optional sign, digits; reading stops once the exponent reaches 500),
// spaces, the end. Throws ModelError "'<text>' is not a valid floating point
// value" for anything else, and for a value beyond the wide format's range.
long double parseFloat(std::string_view text, std::string_view decimalSeparator);

// A short text built without touching the heap.
class NumberString {
public:
    std::string_view view() const { return {chars_.data(), size_}; }
    void append(std::string_view part);
    void append(char c) { append(std::string_view(&c, 1)); }

private:
    std::array<char, 48> chars_{};
    std::size_t size_ = 0;
};

// The general format: rounded to 15 significant digits, trailing zeros dropped,
// fixed notation from 1e-4 up to below 1e15, otherwise mantissa, E and exponent.
NumberString formatFloat(double value, std::string_view decimalSeparator);

// A figure as the marks beside points write it (the drains' heights on the
// cross-section): rounded to three decimals, the thousands grouped, trailing
// zeros and a trailing separator dropped, and never "-0".
std::string formatValueMark(double value, std::string_view decimalSeparator, std::string_view groupSeparator);

// The thousands separator that goes with a decimal separator: a point beside a
// comma, a comma beside anything else.
std::string_view groupSeparatorBeside(std::string_view decimalSeparator);

// A plain decimal integer.
NumberString formatInteger(std::int32_t value);

}  // namespace vadorim
