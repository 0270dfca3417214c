// SPDX-License-Identifier: GPL-3.0-or-later
// A double written as decimal digits at a given precision: the one place the
// program turns a binary floating-point value into such text. Whatever the
// build, the text is std::to_chars's: a point for the decimal mark, correctly
// rounded, never the locale's notation. The standard library's own to_chars is
// used where it has one for floating point; where it has none (Emscripten's
// libc++) the C library's snprintf does it under the "C" locale, and musl's
// printf rounds exactly as glibc's does, so the desktop and the web builds
// write the same digits.
#pragma once

#include <charconv>
#include <string>

namespace vadorim {

// As std::to_chars(first, last, value, format, precision), for the formats
// scientific, fixed and general; hex is refused (errc::invalid_argument).
std::to_chars_result doubleToChars(char *first, char *last, double value, std::chars_format format, int precision);

// The same, always through snprintf: what a build without a floating-point
// to_chars runs. Its own name so the native tests hold it to to_chars.
std::to_chars_result doubleToCharsByPrintf(char *first, char *last, double value, std::chars_format format,
                                           int precision);

// `value` as short as it reads back for a length a user typed: 15 significant
// digits in general form, trailing zeros dropped (0.1 rather than
// 0.10000000000000001), with a point for the decimal mark.
std::string typedLengthText(double value);

}  // namespace vadorim
