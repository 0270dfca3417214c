// SPDX-License-Identifier: GPL-3.0-or-later
// One string of a JSON text, read by the rules of JsonGrammar.h: in UTF-8,
// control characters allowed as they are, an escape of a character that
// needs none standing for that character, half a surrogate pair alone read
// as "?", and a byte-order mark dropped from the start of a value written
// without escapes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scenario/JsonGrammar.h"

namespace vadorim {

struct JsonString {
    std::string standard;  // the string in standard JSON, quotes included
    std::size_t end = 0;   // the byte after its closing quote
    std::optional<JsonFault> fault;
};

enum class JsonStringRole { Key, Value };

// The value of a hexadecimal digit, as a \uXXXX escape spells it; -1 for any
// other character.
int hexDigit(char c);

// The string in `text` whose opening quote ends just before `start`.
JsonString readJsonString(std::string_view text, std::size_t start, JsonStringRole role);

}  // namespace vadorim
