// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts are JSON to this program, and where and why the others stop.
// Scenario files have always been read by these rules, a little wider than
// the JSON standard in what they let pass and a little narrower in what they
// refuse:
// - the document is an object or an array, at most 1024 of them one inside
//   another, with a byte-order mark allowed before it and spaces (space, tab,
//   line feed, carriage return) around it, and nothing else after it;
// - a string holds UTF-8 and may hold control characters as they are; an
//   escape of a character that needs none stands for that character (a byte
//   past ASCII for its Latin-1 letter), and half a surrogate pair escaped on
//   its own reads as "?";
// - a number may leave out the digits on one side of its point ("1." and
//   ".5"), must not end the text, and must fit a double: one that would
//   round to infinity, or to zero from digits that are not all zero, is
//   refused.
// What passes is handed on rewritten in standard JSON for the JSON library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vadorim {

struct JsonFault {
    std::string_view reason;  // in English, as JSON readers word it: "unterminated string"
    std::size_t byte;         // where the reading stopped, counted from 0
};

struct CheckedJson {
    std::string standard;  // the document in standard JSON, without spaces; empty on a fault
    std::optional<JsonFault> fault;
};

// `text` checked by the rules above: rewritten in standard JSON, or where and
// why it stops.
CheckedJson checkedJson(std::string_view text);

}  // namespace vadorim
