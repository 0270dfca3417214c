// SPDX-License-Identifier: GPL-3.0-or-later
// The words under a saved or printed chart, so a handout says what it shows:
// the eight inputs as typed, under the names the window gives them, the mode,
// the "Equilíbrio dinâmico" panel's answer as the panel words it, the date and
// the program's version. Plain C++: the front end hands in how a text of the
// program's own reads in the language in use (the window through its Qt
// translation, the page through its English table), and gets lines of UTF-8.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnalysisReport.h"

namespace vadorim {

// A text of the program's own in the language in use: `text` (Portuguese, as
// QT_TRANSLATE_NOOP marks it under `context`) translated, in UTF-8; the text
// itself when there is no translation.
using Translator = std::function<std::string(const char *context, const char *text)>;

// A day of the calendar, as the user's clock gives it.
struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

struct CaptionFacts {
    AnalysisInputs inputs;  // the texts as typed, the mode and the decimal separator
    // The panel's answer for these very inputs; none while it is being computed.
    std::optional<AnalysisReport> report;
    CalendarDate date;
    std::string version;
};

// The caption's lines, top to bottom: the inputs, the mode, the model when one of
// its conventions is not the original's, the panel's
// answer (or that it is still being computed, or why there is none), and the
// version with the date, the date written in the translated form of
// "dd/MM/yyyy" (see writtenDate). A typed text longer than kLongestShownText
// characters is cut short with "…", and so is a failure's message longer than
// kLongestShownFailure (it may quote a typed text); a line break or other
// control character in either shows as a space, a NUL as \0, and a byte that
// is not UTF-8 as U+FFFD, so each line stays one line of a bounded length.
// Characters are counted as UTF-16 counts them, as the window always has.
std::vector<std::string> handoutCaptionLines(const CaptionFacts &facts, const Translator &translate);

inline constexpr int kLongestShownText = 40;
inline constexpr int kLongestShownFailure = 200;

// `date` in `format`, where dd and MM are the day and the month with two
// digits, d and M without a leading zero, yyyy the year with four and yy with
// its last two; every other character stands for itself.
std::string writtenDate(const CalendarDate &date, std::string_view format);

// A figure as the equilibrium panel writes it: `decimals` decimals, rounded to
// the nearest (an exact half away from zero, as the window has always rounded
// it), with the given separator and no grouping; a huge one (1e9 or more) with
// six significant digits in exponent form.
std::string panelFigureText(double value, int decimals, std::string_view decimalSeparator);

// A failure as the equilibrium panel words it: "K: " before the message of
// the input it names, the message translated, its values put in, and ended
// with a period.
std::string panelFailureText(const AnalysisError &failure, const Translator &translate);

}  // namespace vadorim
