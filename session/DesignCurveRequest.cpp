// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/DesignCurveRequest.h"

#include <algorithm>

#include "analysis/AnalysisMessages.h"
#include "analysis/CurveRange.h"
#include "session/HandoutText.h"
#include "model/ModelError.h"
#include "model/TickSteps.h"
#include "text/TranslatableText.h"

namespace vadorim {

namespace {

// Index of L's text in `texts`, the one input the design curve and the largest spacing never read.
constexpr auto kSpacing = static_cast<std::size_t>(FormControls::Input::L);

// Works on a copy, so the caller's inputs keep L and their steady-state flag.
AnalysisInputs withoutSpacing(AnalysisInputs inputs)
{
    inputs.texts[kSpacing].clear();
    // The curve answers the transient question alone.
    inputs.withSteadyState = false;
    return inputs;
}

}  // namespace

bool sameBesidesSpacing(const AnalysisInputs &a, const AnalysisInputs &b)
{
    // Both sides are reduced the same way before `==`, so every other text, the mode and the
    // decimal separator must match exactly; "0,5" and "0.5" typed into K count as different.
    return withoutSpacing(a) == withoutSpacing(b);
}

std::optional<double> typedSpacing(const AnalysisInputs &inputs)
{
    // An unreadable L (a ModelError from `readInputText`) becomes no spacing rather than an error;
    // any other exception still reaches the caller.
    try {
        return readInputText(inputs.texts[kSpacing], inputs.decimalSeparator);
    } catch (const ModelError &) {
        return std::nullopt;
    }
}

std::optional<DesignCurveRequest> designCurveRequestFor(const AnalysisInputs &now, const AnalysisReport &answer)
{
    // An answer computed for other inputs carries a largest spacing that does not hold for `now`,
    // so no request is made until a matching answer arrives.
    if (!sameBesidesSpacing(now, answer.inputs))
        return std::nullopt;
    // Stays empty unless the search found a spacing; for every other outcome, `chooseCurveRange`
    // gets only the typed L.
    std::optional<double> largest;
    if (answer.spacing && answer.spacing->outcome == SpacingLimit::Outcome::Found)
        largest = answer.spacing->spacing;
    // Built from `now`, not from the answer's inputs; after the check above, the two differ at
    // most in L, which `withoutSpacing` clears anyway.
    return DesignCurveRequest{withoutSpacing(now), chooseCurveRange(typedSpacing(now), largest)};
}

DesignCurveMarks designCurveMarksFor(const AnalysisInputs &now, const std::optional<AnalysisReport> &latest,
                                     const std::optional<AnalysisReport> &onShow)
{
    DesignCurveMarks marks;
    if (latest && sameBesidesSpacing(latest->inputs, now) && latest->spacing &&
        latest->spacing->outcome == SpacingLimit::Outcome::Found)
        marks.largest = latest->spacing->spacing;
    if (onShow && onShow->equilibrium && onShow->equilibrium->hCheckDay) {
        if (const std::optional<double> spacing = typedSpacing(onShow->inputs))
            marks.dot = DesignCurveMarks::Dot{*spacing, *onShow->equilibrium->hCheckDay};
    }
    return marks;
}

DesignCurveNote designCurveNoteOf(const DesignCurveReport &report)
{
    DesignCurveNote note;
    if (report.failure) {
        note.kind = DesignCurveNote::Kind::Failure;
        note.failure = report.failure;
        return note;
    }
    // A report with neither a curve nor a failure, such as a cancelled one, leaves the note at
    // Kind::None.
    if (!report.curve)
        return note;
    const std::vector<DesignCurvePoint> &points = report.curve->points;
    note.points = static_cast<std::int64_t>(points.size());
    const auto hasFailed = [](const DesignCurvePoint &point) { return point.failure.has_value(); };
    note.failed = static_cast<std::int64_t>(std::count_if(points.begin(), points.end(), hasFailed));
    // Worked cases: 3 of 40 points failed gives SomePoints with failed 3 and points 40; 40 of 40
    // gives NoPoint. An empty curve has failed 0 and no point lacking a check-day, so it stays
    // None.
    if (note.failed > 0) {
        note.kind = note.failed == note.points ? DesignCurveNote::Kind::NoPoint : DesignCurveNote::Kind::SomePoints;
        // Cannot reach the end iterator: `failed > 0` means at least one point matches.
        note.failure = std::find_if(points.begin(), points.end(), hasFailed)->failure;
        return note;
    }
    // The check-day comes or not whatever the spacing: said once.
    if (std::any_of(points.begin(), points.end(), [](const DesignCurvePoint &point) { return !point.hCheckDay; })) {
        note.kind = DesignCurveNote::Kind::CheckDayNeverComes;
        const auto &texts = report.inputs.inputs.texts;
        // Worded from N and TR as the request carried them, the same texts for every point.
        note.message = checkDayNeverComes(texts[std::size_t(FormControls::Input::N)],
                                          texts[std::size_t(FormControls::Input::TR)]);
    }
    return note;
}

std::string designCurveNoteText(const DesignCurveNote &note, const Translator &translate,
                                const CurveFailureWords &failureText)
{
    const auto words = [&translate](const char *text) { return translatedText(translate, "DesignCurveNote", text); };
    std::string first;
    // The caller's wording wins over the panel's whenever one is supplied; `first` stays empty
    // when the note carries no failure.
    if (note.failure)
        first = failureText ? failureText(*note.failure) : panelFailureText(*note.failure, translate);
    switch (note.kind) {
    case DesignCurveNote::Kind::Failure:
        return first;
    case DesignCurveNote::Kind::NoPoint:
        return fillMessage(words(QT_TRANSLATE_NOOP("DesignCurveNote", "Nenhum espaçamento da curva tem resposta: %1")),
                           {first});
    case DesignCurveNote::Kind::SomePoints:
        return fillMessage(words(QT_TRANSLATE_NOOP("DesignCurveNote",
                                                   "%1 de %2 espaçamentos sem resposta, deixados fora da curva: %3")),
                           {std::to_string(note.failed), std::to_string(note.points), first});
    case DesignCurveNote::Kind::CheckDayNeverComes:
        if (note.message)
            return wordedMessage(*note.message, translate);
        break;
    case DesignCurveNote::Kind::None:
        break;
    }
    // Kind::None, and a CheckDayNeverComes note without a message, both give the empty text.
    return {};
}

}  // namespace vadorim
