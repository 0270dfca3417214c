// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve a front end keeps up to date beside the analysis: what it
// asks for (the inputs and the range of spacings), what comes back, and which
// curve to ask for given the inputs as they stand and the analysis's answer.
// The curve and the largest spacing do not read L's text, so typing into L
// changes the curve asked for only through its range.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "session/AnalysisReport.h"
#include "analysis/DesignCurve.h"
#include "model/Message.h"
#include "session/Translator.h"

namespace vadorim {

struct DesignCurveRequest {
    AnalysisInputs inputs;  // L's text left empty: the curve does not read it
    DesignCurveRange range;

    bool operator==(const DesignCurveRequest &) const = default;
};

struct DesignCurveReport {
    DesignCurveRequest inputs;            // what it was computed for
    std::optional<DesignCurve> curve;
    std::optional<AnalysisError> failure;  // when there is no curve
    bool cancelled = false;               // abandoned: the request changed meanwhile
};

// What the curve's chart marks beside the curve.
struct DesignCurveMarks {
    // The largest spacing that meets, while the latest answer found one for the
    // inputs as they stand but for L (it does not depend on L).
    std::optional<double> largest;
    // L as the answer on show read it, at the hN* the panel shows for it.
    struct Dot {
        double spacing = 0;
        double head = 0;
    };
    std::optional<Dot> dot;
};

// The marks for the inputs as they stand (`now`), given the latest answer and
// the one on show (none while a newer one is awaited).
DesignCurveMarks designCurveMarksFor(const AnalysisInputs &now, const std::optional<AnalysisReport> &latest,
                                     const std::optional<AnalysisReport> &onShow);

// What the curve's chart says about the points it leaves out: the failure of
// the inputs that fails the whole curve, else the spacings without an answer
// (said with the first one's message: the others usually fail alike), else a
// check-day that never comes, said once.
struct DesignCurveNote {
    enum class Kind { None, Failure, NoPoint, SomePoints, CheckDayNeverComes };
    Kind kind = Kind::None;
    std::int64_t failed = 0;               // spacings without an answer
    std::int64_t points = 0;               // spacings asked for
    std::optional<AnalysisError> failure;  // the whole curve's, or the first spacing's
    std::optional<Message> message;        // the check-day's
};

DesignCurveNote designCurveNoteOf(const DesignCurveReport &report);
// The note in the language of `translate`; empty for Kind::None. A failure
// is worded as the panel words it, or by `failureText` when given (the
// page's plain words).
using CurveFailureWords = std::function<std::string(const AnalysisError &failure)>;
std::string designCurveNoteText(const DesignCurveNote &note, const Translator &translate,
                                const CurveFailureWords &failureText = {});

// Works out the report for a request on a worker thread, asking `cancel` now
// and then whether to give up. Reads only its arguments.
using DesignCurveComputation =
    std::function<DesignCurveReport(const DesignCurveRequest &request, const CancelCheck &cancel)>;

// Whether the curve and the largest spacing are the same for both: every
// input but L's text, the mode and the decimal separator alike.
bool sameBesidesSpacing(const AnalysisInputs &a, const AnalysisInputs &b);

// The spacing typed into L as the tick reads it; none when it does not read.
std::optional<double> typedSpacing(const AnalysisInputs &inputs);

// The curve to ask for with the inputs as they stand (`now`), given the
// analysis's answer on hand: its range is chosen around L as typed now and the
// largest spacing the answer found. None while that answer is for other
// inputs than L: the largest spacing is not known yet.
std::optional<DesignCurveRequest> designCurveRequestFor(const AnalysisInputs &now, const AnalysisReport &answer);

}  // namespace vadorim
