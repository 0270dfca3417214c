// SPDX-License-Identifier: GPL-3.0-or-later
// The words under a saved or printed chart, in the language in use: the
// lines of HandoutText.h (which words them for every front end), worded
// through the window's translation, with the date of the user's calendar and
// the program's version.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "session/AnalysisReport.h"
#include "session/HandoutText.h"

namespace vadorim {

struct HandoutFacts {
    AnalysisInputs inputs;  // the texts as typed, the mode and the decimal separator
    // The panel's answer for these very inputs; none while it is being computed.
    std::optional<AnalysisReport> report;
    QDate date;
    QString version;
};

// The caption's lines, top to bottom (handoutCaptionLines).
QStringList handoutCaption(const HandoutFacts &facts);

}  // namespace vadorim
