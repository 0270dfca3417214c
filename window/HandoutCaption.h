// SPDX-License-Identifier: GPL-3.0-or-later
// The words under a saved or printed chart, so a handout says what it shows:
// the eight inputs as typed, under the names the window gives them, the mode,
// the "Equilíbrio dinâmico" panel's answer as the panel words it, the date and
// the program's version. In the language in use.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "AnalysisReport.h"

namespace vadorim {

struct HandoutFacts {
    AnalysisInputs inputs;  // the texts as typed, the mode and the decimal separator
    // The panel's answer for these very inputs; none while it is being computed.
    std::optional<AnalysisReport> report;
    QDate date;
    QString version;
};

// The caption's lines, top to bottom: the inputs, the mode, the panel's
// answer (or that it is still being computed, or why there is none), and the
// version with the date. A typed text longer than kLongestShownText
// characters is cut short with "…", and so is a failure's message longer
// than kLongestShownFailure (it may quote a typed text); a line break or
// other control character in either shows as a space, a NUL as \0, so each
// line stays one line of a bounded length.
QStringList handoutCaption(const HandoutFacts &facts);

inline constexpr int kLongestShownText = 40;
inline constexpr int kLongestShownFailure = 200;

}  // namespace vadorim
