// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator, worked out by one rule for the window and for
// vadorim-sim: the locale named by LC_ALL, else LC_NUMERIC, else LANG (the
// first that is set and not empty, in the order POSIX gives them), looked up in
// Qt's own locale data, so a locale the system has not installed still counts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vadorim {

// Reads one environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char *(const char *name)>;

// The locale that governs numbers; "C" when none of the three variables names one.
std::string numericLocaleName(const EnvironmentLookup &environment);

// The decimal separator of a locale name such as "pt_BR.UTF-8" or "de_CH@euro";
// "." for C, POSIX and any name Qt does not know.
std::string decimalSeparatorOfLocale(std::string_view name);

// Both of the above, on this process's environment.
std::string userDecimalSeparator();

}  // namespace vadorim
