// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the textbook conventions and of the figures beside the
// transient answer, as the caption and the panel show them: the model named
// only when it is not the original's, Hooghoudt's spacing and the discharge
// only when asked for, and each outcome of the steady-state spacing.
#include <gtest/gtest.h>

#include "tests/analysis/TypedInputs.h"
#include "session/EngineAnalysis.h"
#include "session/HandoutText.h"
#include "session/TextbookWords.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// Checks the Portuguese words that the caption and the panel show for the textbook conventions,
// Hooghoudt's steady spacing and the maximum discharge. captionFor runs the engine analysis with a
// callback that always returns false. It then builds the handout caption from the inputs, that
// report, a fixed date and a fixed version text, so tests can compare caption lines by count and
// position. The other tests call steadySpacingLine, dischargeLine and typedDrainRadius directly,
// or call textbookNotes on an engine report.
std::vector<std::string> captionFor(const AnalysisInputs &inputs)
{
    const AnalysisReport report = analyseWithEngine(inputs, [] { return false; });
    return handoutCaptionLines({inputs, report, CalendarDate{2025, 3, 7}, "1.2.3.4"}, {});
}

TEST(TextbookWords, TheCaptionNamesTheModelOnlyWhenItIsNotTheOriginal)
{
    // Default inputs give four caption lines with no model line; naming a non-original model is
    // what makes a fifth.
    EXPECT_EQ(captionFor(inputsFor()).size(), 4u);

    AnalysisInputs textbook = inputsFor();
    // With all three conventions changed, the model line is third (index 2) and lists each choice,
    // the radius printed with a decimal comma.
    textbook.conventions = {MeanFlowDepth::HalfStartHead, 0.18, HeadDecay::DummSeries};
    const std::vector<std::string> lines = captionFor(textbook);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "Modelo: Deq = D + h0/2; D → d′ de Moody, r0 = 0,18 m; série de Dumm");
    // The steady-state words appear only when withSteadyState is set, so the fourth line still
    // lacks them here.
    EXPECT_EQ(lines[3].find("Regime permanente"), std::string::npos);

    textbook.withSteadyState = true;
    // Asking for the steady state puts Hooghoudt's spacing, with the chosen radius, and the
    // discharge into one line.
    const std::string answer = captionFor(textbook)[3];
    EXPECT_NE(answer.find("Regime permanente (Hooghoudt, r0 = 0,18 m): "), std::string::npos) << answer;
    EXPECT_NE(answer.find("Descarga máxima: "), std::string::npos) << answer;
}

TEST(TextbookWords, EachOutcomeOfTheSteadySpacing)
{
    struct Case {
        SteadySpacing steady;
        std::string words;
    };
    // The expected words show that the outcome comes first, the spacing second and the drain
    // radius third, the radius being what follows r0.
    SteadySpacing found{SteadySpacing::Outcome::Found, 32.01, 0.1, 0.93, std::nullopt};
    // A largest spacing of 100000 m is written in kilometres, "≥ 100 km".
    SteadySpacing largest{SteadySpacing::Outcome::LargestMeets, 100000.0, 0.1, 1.0, std::nullopt};
    // With no spacing, SmallestFails prints "nenhum espaçamento" and still names its radius.
    SteadySpacing smallest{SteadySpacing::Outcome::SmallestFails, std::nullopt, 0.05, std::nullopt, std::nullopt};
    // This outcome comes from the finder run on rain inputs rather than being built by hand.
    SteadySpacing none = findSteadySpacing(inputsFor({}, true));
    const Case cases[] = {
        {found, "Regime permanente (Hooghoudt, r0 = 0,1 m): 32,01 m"},
        {largest, "Regime permanente (Hooghoudt, r0 = 0,1 m): ≥ 100 km"},
        {smallest, "Regime permanente (Hooghoudt, r0 = 0,05 m): nenhum espaçamento"},
        {none, "Sem espaçamento em regime permanente na chuva: uma só recarga não se sustenta"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(steadySpacingLine(c.steady, ",", {}), c.words);
}

TEST(TextbookWords, TheDischargeIsRoundedAsThePanelRoundsAndADashWhenNone)
{
    // 1.905870503 rounds to two decimals, 1,91, with the comma separator passed in.
    EXPECT_EQ(dischargeLine(1.905870503, ",", {}), "Descarga máxima: 1,91 mm/dia");
    EXPECT_EQ(dischargeLine(1.125, ".", {}), "Descarga máxima: 1.13 mm/dia");  // an exact half, away from zero
    // No discharge gives a dash in place of the number.
    EXPECT_EQ(dischargeLine(std::nullopt, ",", {}), "Descarga máxima: — mm/dia");
}

// The panel's lines under the answer, on the window and the page alike.
TEST(TextbookWords, ThePanelsNotesFollowTheModelAndWhatIsAsked)
{
    AnalysisInputs textbook = inputsFor();
    textbook.conventions.meanFlowDepth = MeanFlowDepth::QuarterMeanHead;
    AnalysisInputs asked = inputsFor();
    asked.withSteadyState = true;
    // K typed as "x" does not read, so the analysis reaches no equilibrium.
    AnalysisInputs failing = inputsFor({{Input::K, "x"}});
    failing.withSteadyState = true;
    AnalysisInputs rain = inputsFor({}, true);
    rain.withSteadyState = true;
    const struct {
        const char *name;
        AnalysisInputs inputs;
        std::vector<std::string> notes;
    } cases[] = {
        {"the original model, nothing asked", inputsFor(), {}},
        {"a textbook's mean flow depth", textbook, {"Modelo: Deq = D + (h0 + ht)/4; 1,16·e^(−αt)"}},
        {"Hooghoudt's spacing and the discharge asked",
         asked,
         {"Regime permanente (Hooghoudt, r0 = 0,1 m): 32,01 m", "Descarga máxima: 1,91 mm/dia"}},
        // No equilibrium, so no discharge; the steady spacing's failure says which input.
        {"an input that does not read", failing, {"Regime permanente: K: 'x' is not a valid floating point value."}},
        // The one fall after the rain still drains.
        {"rain: no steady spacing",
         rain,
         {"Sem espaçamento em regime permanente na chuva: uma só recarga não se sustenta", "Descarga máxima: 0,61 mm/dia"}},
    };
    // Each case runs the engine on its inputs and compares every note line in order; an empty list
    // means no notes at all.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisReport report = analyseWithEngine(c.inputs, [] { return false; });
        EXPECT_EQ(textbookNotes(report, {}), c.notes);
    }
}

TEST(TextbookWords, ADrainRadiusIsANumberAboveZeroInTheInputsNotation)
{
    const struct {
        const char *text;
        const char *separator;
        std::optional<double> radius;
    } cases[] = {
        {"0,1", ",", 0.1},   {"0.1", ".", 0.1},  {" 0,18 ", ",", 0.18}, {"0.1", ",", std::nullopt},
        {"0", ",", std::nullopt}, {"-0,1", ",", std::nullopt}, {"abc", ",", std::nullopt},
        {"", ",", std::nullopt},  {"1e400", ",", std::nullopt},
    };
    // Only the given separator is read, so "0.1" fails with ","; surrounding spaces are trimmed,
    // and zero, negatives, empty text, letters and the overflowing "1e400" all give no radius.
    for (const auto &c : cases)
        EXPECT_EQ(typedDrainRadius(c.text, c.separator), c.radius) << "'" << c.text << "' with " << c.separator;
}

}  // namespace
}  // namespace vadorim::testing
