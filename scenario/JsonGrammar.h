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
// A fault is told in the program's own words, where the reading stopped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vadorim {

struct JsonFault {
    // What is wrong, as a scenario file's message detail: Portuguese, marked
    // QT_TRANSLATE_NOOP("Messages", ...), %1 the line and %2 the column.
    const char *what;
    std::size_t byte;  // where the reading stopped: the byte last read, counted from 1
};

// Where byte `byte` (counted from 1) of `text` stands, as an editor shows it:
// the line and the column counted from 1, the column in characters (a byte
// that starts no character counts as one), a byte-order mark first not counted.
struct JsonPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};
JsonPlace jsonPlace(std::string_view text, std::size_t byte);

struct CheckedJson {
    std::string standard;  // the document in standard JSON, without spaces; empty on a fault
    std::optional<JsonFault> fault;
};

// `text` checked by the rules above: rewritten in standard JSON, or where and
// why it stops.
CheckedJson checkedJson(std::string_view text);

}  // namespace vadorim
