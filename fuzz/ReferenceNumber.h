// SPDX-License-Identifier: GPL-3.0-or-later
// A second, independent reading of a typed number, used to check the real
// parser: a plain character-by-character grammar check, then strtold on the
// text rewritten with a point separator.
#pragma once

#include <string>
#include <string_view>

namespace vadorim::fuzz {

struct ReferenceReading {
    bool accepted = false;
    long double value = 0;  // when accepted
    std::string message;    // when refused: the message the user reads
};

// `separator` is the decimal separator of the user's locale: one character,
// which may take more than one byte in UTF-8.
ReferenceReading referenceReading(std::string_view text, std::string_view separator);
inline ReferenceReading referenceReading(std::string_view text, char separator)
{
    return referenceReading(text, std::string_view(&separator, 1));
}

}  // namespace vadorim::fuzz
