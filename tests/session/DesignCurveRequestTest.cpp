// SPDX-License-Identifier: GPL-3.0-or-later
// Which design curve a front end asks for: none until the analysis answers
// the inputs as they stand but for L; its range around L as typed now and the
// largest spacing found; L's text left out, so retyping L asks for the same
// curve unless its range changes.
#include <gtest/gtest.h>

#include "analysis/CurveRange.h"
#include "session/DesignCurveRequest.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

AnalysisInputs inputsWith(const std::string &L, const std::string &K = "0,5", bool rain = false)
{
    AnalysisInputs inputs;
    inputs.texts = {L, K, "10", "5", "7", "1", "1", "3"};
    inputs.rain = rain;
    return inputs;
}

AnalysisReport answerFor(const AnalysisInputs &inputs, std::optional<SpacingLimit> spacing)
{
    AnalysisReport report;
    report.inputs = inputs;
    report.spacing = spacing;
    return report;
}

SpacingLimit found(double spacing)
{
    return {SpacingLimit::Outcome::Found, spacing};
}

TEST(DesignCurveRequest, AskedOnceTheAnalysisAnswersTheInputsButForL)
{
    const AnalysisReport answer = answerFor(inputsWith("38"), found(33.49));
    struct Case {
        const char *name;
        AnalysisInputs now;
        std::optional<DesignCurveRange> range;  // none: not asked for yet
    };
    const Case cases[] = {
        {"the inputs answered", inputsWith("38"), chooseCurveRange(38, 33.49)},
        {"L retyped", inputsWith("45"), chooseCurveRange(45, 33.49)},
        {"L retyped with spaces", inputsWith(" 45 "), chooseCurveRange(45, 33.49)},
        {"L that does not read", inputsWith("abc"), chooseCurveRange(std::nullopt, 33.49)},
        {"K changed", inputsWith("38", "0,6"), std::nullopt},
        {"the mode changed", inputsWith("38", "0,5", true), std::nullopt},
        {"the separator changed", [] {
             AnalysisInputs point = inputsWith("38");
             point.decimalSeparator = ".";
             return point;
         }(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DesignCurveRequest> request = designCurveRequestFor(c.now, answer);
        ASSERT_EQ(request.has_value(), c.range.has_value());
        if (!request)
            continue;
        EXPECT_EQ(request->range, *c.range);
        // L's text is not part of what the curve is computed from.
        EXPECT_EQ(request->inputs.texts[std::size_t(Input::L)], "");
        AnalysisInputs withoutL = c.now;
        withoutL.texts[std::size_t(Input::L)].clear();
        EXPECT_EQ(request->inputs, withoutL);
    }
    // Twice 35 m and twice 38 m lie below the same round end: the same curve.
    EXPECT_EQ(designCurveRequestFor(inputsWith("35"), answer), designCurveRequestFor(inputsWith("38"), answer));
}

TEST(DesignCurveRequest, OnlyAFoundLargestSpacingSetsTheRange)
{
    struct Case {
        const char *name;
        std::optional<SpacingLimit> spacing;
        DesignCurveRange range;
    };
    const Case cases[] = {
        {"found", found(33.49), chooseCurveRange(38, 33.49)},
        // Every spacing up to 100 km meets: the curve stays around L.
        {"every spacing meets", SpacingLimit{SpacingLimit::Outcome::LargestMeets, kLargestSpacing},
         chooseCurveRange(38, std::nullopt)},
        {"no spacing meets", SpacingLimit{SpacingLimit::Outcome::SmallestFails, std::nullopt},
         chooseCurveRange(38, std::nullopt)},
        {"the spacing failed", std::nullopt, chooseCurveRange(38, std::nullopt)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = designCurveRequestFor(inputsWith("38"), answerFor(inputsWith("38"), c.spacing));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->range, c.range);
    }
}

// The note under the curve, from hand-made reports: the whole curve's
// failure, every point or some failing (said with the first one's message),
// a check-day that never comes, or nothing to say.
TEST(DesignCurveNote, SaysWhyPointsAreLeftOut)
{
    const AnalysisError capReached(AnalysisError::Kind::NotConverged, "the cap");
    const AnalysisError kFails(AnalysisError::Kind::Input, "'x' is not a valid floating point value", Input::K);
    // `fails[k]`: spacing k + 1 failed; the others have a check-day head when it comes.
    const auto report = [](std::vector<bool> fails, bool checkDayComes, const AnalysisError &failure) {
        DesignCurveReport made;
        made.inputs.inputs.texts[std::size_t(Input::N)] = "8";
        made.inputs.inputs.texts[std::size_t(Input::TR)] = "7";
        made.curve.emplace();
        for (std::size_t k = 0; k < fails.size(); ++k) {
            DesignCurvePoint point;
            point.spacing = double(k + 1);
            if (fails[k])
                point.failure = failure;
            else if (checkDayComes)
                point.hCheckDay = 0.1 * double(k);
            made.curve->points.push_back(point);
        }
        return made;
    };
    DesignCurveReport wholeCurve;
    wholeCurve.failure = kFails;
    struct Case {
        const char *name;
        DesignCurveReport report;
        DesignCurveNote::Kind kind;
        const char *note;
    };
    const Case cases[] = {
        {"none", report({false, false, false}, true, capReached), DesignCurveNote::Kind::None, ""},
        {"all", report({true, true, true}, true, capReached), DesignCurveNote::Kind::NoPoint,
         "Nenhum espaçamento da curva tem resposta: the cap."},
        {"some", report({false, true, true, false}, true, capReached), DesignCurveNote::Kind::SomePoints,
         "2 de 4 espaçamentos sem resposta, deixados fora da curva: the cap."},
        {"the whole curve", wholeCurve, DesignCurveNote::Kind::Failure, "K: 'x' is not a valid floating point value."},
        {"the check-day never comes", report({false, false}, false, capReached),
         DesignCurveNote::Kind::CheckDayNeverComes, "O dia N (8) nunca chega: a irrigação vem antes (TR = 7)"},
        {"no curve yet", DesignCurveReport{}, DesignCurveNote::Kind::None, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DesignCurveNote note = designCurveNoteOf(c.report);
        EXPECT_EQ(note.kind, c.kind);
        EXPECT_EQ(designCurveNoteText(note, {}), c.note);
    }
    // Worded by the translation in use, the message's values put in after.
    const Translator english = [](const char *, const char *text) {
        return std::string(text).rfind("%1 de %2", 0) == 0 ? std::string("%1 of %2 spacings left out: %3")
                                                            : std::string(text);
    };
    EXPECT_EQ(designCurveNoteText(designCurveNoteOf(report({true, false}, true, capReached)), english),
              "1 of 2 spacings left out: the cap.");
}

}  // namespace
}  // namespace vadorim::testing
