// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a key written twice in one JSON object. Qt's JSON reader keeps the
// last of them without a word, and other readers keep the first, so such a
// file would mean different things to different programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vadorim {

// The first key, in the order of the text, that repeats a key of its own
// object, as written between its quotes; none when no object repeats a key.
// Keys are compared by what they spell, so "a" and "\u0061" are the same key.
// `json` is expected to be valid JSON (the parser has read it first); other
// text gives an answer without ever reading past its end.
std::optional<std::string> firstRepeatedKey(std::string_view json);

}  // namespace vadorim
