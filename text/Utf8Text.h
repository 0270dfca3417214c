// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 by hand, as the scenario files and the handout's caption need it:
// which bytes make a character, and a text that is not UTF-8 made into one
// the way such texts have always been written, so that what is written is
// what is read back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vadorim {

struct Utf8Char {
    char32_t code;
    std::size_t length;  // bytes
};

// The character whose bytes start at `at` in `text`; none when they make no
// character: a stray continuation byte, an overlong form, a surrogate, a code
// past U+10FFFF, or a sequence cut short.
std::optional<Utf8Char> utf8CharAt(std::string_view text, std::size_t at);

// Appends `code` in UTF-8. A lone surrogate (which a \u escape may spell)
// gets the three bytes of its form, so it only ever matches itself.
void appendUtf8(std::string &out, char32_t code);

// `text` with every byte that starts no character replaced by U+FFFD, one
// replacement per byte.
std::string wellFormedUtf8(std::string_view text);

// The number of characters in `text`, which is well-formed UTF-8.
std::size_t characterCount(std::string_view text);

}  // namespace vadorim
