// SPDX-License-Identifier: GPL-3.0-or-later
// The words under a saved or printed chart, so a handout says what it shows:
// the eight inputs as typed, under the names the window gives them, the mode,
// the "Equilíbrio dinâmico" panel's answer as the panel words it, the date and
// the program's version. Plain C++: the front end hands in how a text of the
// program's own reads in the language in use (the window through its Qt
// translation, the page through its English table), and gets lines of UTF-8.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/AnalysisReport.h"
#include "model/FormControls.h"
#include "chart/Hydrograph.h"
#include "model/Message.h"
#include "session/Translator.h"

namespace vadorim {

// A message of the model or the analysis as `translate` words it: its text
// translated, then its values put in.
std::string wordedMessage(const Message &message, const Translator &translate);

// A day of the calendar, as the user's clock gives it.
struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// How a failure of the analysis is worded in the panel and the caption: panelFailureText
// unless a front end words it otherwise (the page, plainly), given the inputs
// the answer was for.
using PanelFailureWords = std::function<std::string(const AnalysisError &failure, const AnalysisInputs &inputs)>;

struct CaptionFacts {
    AnalysisInputs inputs;  // the texts as typed, the mode and the decimal separator
    // The panel's answer for these very inputs; none while it is being computed.
    std::optional<AnalysisReport> report;
    CalendarDate date;
    std::string version;
    PanelFailureWords failureWords = {};  // none: as the window's panel words a failure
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

// The time box's text as the page shows it, in a box of fixed width: the
// tick's time text (written with `decimalSeparator`) rounded to 2 decimals,
// as panelFigureText writes them. A text that does not read as a number is
// returned as it is.
std::string roundedTimeText(std::string_view timeText, std::string_view decimalSeparator);

// A failure as the equilibrium panel words it: "K: " before the message of
// the input it names, the message translated, its values put in, and ended
// with a period.
std::string panelFailureText(const AnalysisError &failure, const Translator &translate);

// The "Equilíbrio dinâmico" panel's texts for an answer, in the language in
// use, as the window and the page show them.
struct PanelWords {
    enum class Verdict { None, Meets, Fails, NoVerdict };

    std::string h0Caption;  // "h após a irrigação", or "h após a chuva"
    // The settled heads, "0,494 m", the root-zone line and the irrigations to
    // the equilibrium; "—" where there is none.
    std::string h0, hBefore, hCheckDay, rootZone, cycles;
    Verdict verdict = Verdict::None;
    std::string verdictText;  // "—", "Atende", "Não atende" or "Sem veredito"
    // "Maior espaçamento que atende: 33,49 m", or with its end, "≥ 100 km"
    // and "Nenhum espaçamento atende, nem 0,25 m", or "…: —".
    std::string spacingLine;
    // What "Usar" types into L: the largest spacing found, as the line writes
    // it; empty when there is none to use.
    std::string spacingToUse;
    bool waterlogged = false;  // "encharcamento: o lençol atinge a superfície" shown
    // The lines under the rows: the rain's and the check-day's notes, why
    // there is no answer, then the model and the textbook figures.
    std::vector<std::string> notes;
    bool failed = false;  // no equilibrium: the notes are a failure's, in red
};

// The panel's texts for `report`, or for no answer at all: every figure "—".
PanelWords panelWords(const std::optional<AnalysisReport> &report, const Translator &translate,
                      const PanelFailureWords &failureWords = {});

// The run kept for comparison in one line under the panel: "referência: L =
// 38 m, K = 0,5 m/dia, ...", each text as typed with the unit its caption
// gives, in the window's order, then "; chuva" when it was the rain.
std::string referenceLine(const std::array<std::string, FormControls::kInputCount> &texts, bool rain,
                          const Translator &translate);

// The settled check-day head drawn over the run, labelled "equilíbrio no dia
// 3", or after the one rain, which settles to nothing, "h no dia 3 após a
// chuva"; none when the answer has no check-day head.
std::optional<Hydrograph::Level> equilibriumLevel(const AnalysisReport &report, const Translator &translate);

}  // namespace vadorim
