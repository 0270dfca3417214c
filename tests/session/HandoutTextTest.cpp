// SPDX-License-Identifier: GPL-3.0-or-later
// A handout's caption worded without Qt: its lines word for word for each
// kind of answer (irrigation and rain, met and not, none yet, a failure, a
// check-day that never comes), the words asked of the front end's translator
// under the window's contexts, typed texts kept on one short line, figures
// rounded as the window's panel rounds them, and the date in the translated
// format.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "tests/analysis/TypedInputs.h"
#include "session/EngineAnalysis.h"
#include "session/HandoutText.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// Which report the caption is worded from: the engine's, none at all, or the engine's marked
// cancelled. The cases expect the last two to be worded alike, as still being computed.
enum class Answer { Computed, None, Cancelled };

// The date and version are fixed so that every case's last line equals kMade. With the default,
// empty translator the Portuguese comes back unchanged, as every expected line here shows.
std::vector<std::string> captionFor(const AnalysisInputs &inputs, Answer answer = Answer::Computed,
                                    const Translator &translate = {})
{
    std::optional<AnalysisReport> report;
    if (answer != Answer::None) {
        // The analysis runs to its end here, with a callback that always returns false. A
        // cancelled answer is made afterwards by setting the flag, so it still carries the
        // engine's figures.
        report = analyseWithEngine(inputs, [] { return false; });
        // Only Answer::Cancelled sets the flag. The "an answer abandoned" case shows that these
        // figures are then not shown.
        report->cancelled = answer == Answer::Cancelled;
    }
    // The date 2025-03-07 written as dd/MM/yyyy gives the "07/03/2025" in kMade.
    return handoutCaptionLines({inputs, report, CalendarDate{2025, 3, 7}, "1.2.3.4"}, translate);
}

// The first caption line for inputsFor({}) with its comma separator. Cases that change one text
// derive their line from this one through replaced().
const std::string kDefaultInputs =
    "Entradas: L (m) = 38; K (m/d) = 0,5; R (mm) = 10; mi (%) = 5; D (m) = 1; P (m) = 1; N (dias) = 3; TR = 7";
const std::string kMade = "Feito com o Vadorim 1.2.3.4 em 07/03/2025";

// Joins `times` copies of `text`; a count of zero or less gives an empty string.
std::string repeated(const std::string &text, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k)
        out += text;
    return out;
}

// Replaces only the first occurrence. A `from` that is missing fails the test and leaves the text
// as it was, so a wrong expectation is reported instead of being compared silently.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Each caption has four lines: the inputs, the mode, the verdict and the made-with line. Figures
// such as 0,494 and 33,49 come from the engine run on those inputs.
TEST(HandoutText, WordsEachKindOfAnswerAsThePanelDoes)
{
    const struct {
        const char *label;
        AnalysisInputs inputs;
        Answer answer;
        std::vector<std::string> expected;
    } cases[] = {
        {"irrigation, not met", inputsFor({}), Answer::Computed,
         {kDefaultInputs, "Modo: Irrigação",
          "Equilíbrio dinâmico: Não atende; h após a irrigação = 0,494 m; h no dia N = 0,424 m; "
          "Maior espaçamento que atende: 33,49 m",
          kMade}},
        {"irrigation, met", inputsFor({{Input::L, "30"}}), Answer::Computed,
         {replaced(kDefaultInputs, "L (m) = 38", "L (m) = 30"), "Modo: Irrigação",
          "Equilíbrio dinâmico: Atende; h após a irrigação = 0,358 m; h no dia N = 0,269 m; "
          "Maior espaçamento que atende: 33,49 m",
          kMade}},
        {"rain, met, with a decimal point", inputsFor({}, true, "."), Answer::Computed,
         {replaced(kDefaultInputs, "0,5", "0.5"), "Modo: Chuva",
          "Equilíbrio dinâmico: Atende; h após a chuva = 0.200 m; h no dia N = 0.182 m; "
          "Maior espaçamento que atende: ≥ 100 km",
          kMade}},
        {"no answer yet", inputsFor({}), Answer::None,
         {kDefaultInputs, "Modo: Irrigação", "Equilíbrio dinâmico: ainda em cálculo para estas entradas", kMade}},
        {"an answer abandoned", inputsFor({}, true), Answer::Cancelled,
         {kDefaultInputs, "Modo: Chuva", "Equilíbrio dinâmico: ainda em cálculo para estas entradas", kMade}},
        {"a text that does not read", inputsFor({{Input::K, "abc"}}), Answer::Computed,
         {replaced(kDefaultInputs, "K (m/d) = 0,5", "K (m/d) = abc"), "Modo: Irrigação",
          "Equilíbrio dinâmico: sem resposta. K: 'abc' is not a valid floating point value.", kMade}},
        {"a check-day after the irrigation", inputsFor({{Input::N, " 9 "}}), Answer::Computed,
         {replaced(kDefaultInputs, "N (dias) = 3", "N (dias) =  9 "), "Modo: Irrigação",
          "Equilíbrio dinâmico: Sem veredito; h após a irrigação = 0,494 m; h no dia N = —; "
          "Maior espaçamento que atende: —; O dia N (9) nunca chega: a irrigação vem antes (TR = 7).",
          kMade}},
    };
    // The label names the failing case, because all cases share one EXPECT_EQ.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(captionFor(c.inputs, c.answer), c.expected);
    }
}

// The fake translator records every (context, text) pair it is asked for. It answers from the map
// and falls back to the text as given.
TEST(HandoutText, AsksTheTranslatorUnderTheWindowsContexts)
{
    // Keyed by context and text together: the same words under another context would not be found
    // and would stay in Portuguese.
    const std::map<std::pair<std::string, std::string>, std::string> english{
        {{"vadorim::HandoutCaption", "Entradas: %1"}, "Inputs: %1"},
        {{"vadorim::HandoutCaption", "Modo: %1"}, "Mode: %1"},
        {{"vadorim::HandoutCaption", "Feito com o Vadorim %1 em %2"}, "Made with Vadorim %1 on %2"},
        {{"vadorim::HandoutCaption", "dd/MM/yyyy"}, "yyyy-MM-dd"},
        {{"vadorim::HandoutCaption", "%1: sem resposta. %2"}, "%1: no answer. %2"},
        {{"vadorim::HandoutCaption", "(vazio)"}, "(empty)"},
        {{"TForm1", "N (dias)"}, "N (day)"},
        {{"TForm1", "Irrigação"}, "Irrigation"},
        {{"EquilibriumPanel", "Equilíbrio dinâmico"}, "Dynamic equilibrium"},
        {{"EquilibriumPanel", "Não atende"}, "Does not meet"},
        {{"EquilibriumPanel", "h após a irrigação"}, "h after irrigation"},
        {{"EquilibriumPanel", "h no dia N"}, "h on day N"},
        {{"EquilibriumPanel", "Maior espaçamento que atende: %1 m"}, "Largest spacing that meets it: %1 m"},
        // The platform's English, which the model hands on as its whole text.
        {{"Messages", "'' is not a valid floating point value"}, "nothing typed"},
    };
    // Filled by both caption builds below and checked at the end.
    std::vector<std::pair<std::string, std::string>> asked;
    const Translator translate = [&](const char *context, const char *text) {
        asked.emplace_back(context, text);
        const auto found = english.find({context, text});
        return found != english.end() ? found->second : std::string(text);
    };
    // An empty L shows "(vazio)", translated here as "(empty)". Its failure quotes the platform's
    // message, whose English for an empty text is replaced whole by "nothing typed".
    EXPECT_EQ(captionFor(inputsFor({{Input::L, ""}}, false, "."), Answer::Computed, translate),
              (std::vector<std::string>{
                  "Inputs: L (m) = (empty); K (m/d) = 0.5; R (mm) = 10; mi (%) = 5; D (m) = 1; P (m) = 1; "
                  "N (day) = 3; TR = 7",
                  "Mode: Irrigation", "Dynamic equilibrium: no answer. L: nothing typed.",
                  "Made with Vadorim 1.2.3.4 on 2025-03-07"}));
    EXPECT_EQ(captionFor(inputsFor({}, false, "."), Answer::Computed, translate)[2],
              "Dynamic equilibrium: Does not meet; h after irrigation = 0.494 m; h on day N = 0.424 m; "
              "Largest spacing that meets it: 33.49 m");
    // Every word asked for has its context: none is asked under another's.
    for (const auto &[context, text] : asked) {
        // Any pair asked under a context outside these four fails, and the message prints that
        // pair.
        EXPECT_TRUE(context == "vadorim::HandoutCaption" || context == "TForm1" || context == "EquilibriumPanel" ||
                    context == "Messages")
            << context << " / " << text;
    }
}

TEST(HandoutText, KeepsEveryTypedTextOnOneShortLine)
{
    // Exactly kLongestShownText characters are shown whole. One more cuts to kLongestShownText - 1
    // characters plus the ellipsis.
    const std::string forty(kLongestShownText, '9');
    const struct {
        const char *label;
        std::string typed;
        std::string shown;
    } cases[] = {
        {"as typed, spaces kept", " 38 ", " 38 "},
        {"empty", "", "(vazio)"},
        {"a NUL", std::string("3\0" "8", 3), "3\\08"},
        {"line breaks, a tab, DEL and a C1 control", "3\n8\r\t1\x7f" "2\u0085", "3 8  1 2 "},
        {"a Unicode line separator", "3\u20288", "3 8"},
        {"exactly the longest shown", forty, forty},
        {"one character longer", forty + "9", std::string(kLongestShownText - 1, '9') + "…"},
        // Accented letters count as one character each, whatever their bytes.
        {"letters of two bytes", repeated("ã", kLongestShownText + 1), repeated("ã", kLongestShownText - 1) + "…"},
        // U+1D7D1 (a mathematical digit) counts two, as UTF-16 counts it, and is not cut in half.
        {"a wide character at the cut", std::string(kLongestShownText - 2, '1') + "\U0001D7D1\U0001D7D1",
         std::string(kLongestShownText - 2, '1') + "…"},
        {"a byte that is not UTF-8", "3\xff", "3\uFFFD"},
        {"a character cut short: one replacement per byte", "a\xe2\x82", "a\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xed\xa0\x80x", "\uFFFD\uFFFD\uFFFDx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Only L is replaced; every other box keeps its default text.
        const std::vector<std::string> caption = captionFor(inputsFor({{Input::L, c.typed}}), Answer::None);
        ASSERT_EQ(caption.size(), 4u);
        EXPECT_EQ(caption[0], replaced(kDefaultInputs, "L (m) = 38", "L (m) = " + c.shown));
    }
}

TEST(HandoutText, KeepsAFailureThatQuotesAHugeTextToOneShortLine)
{
    // One mebibyte of 9s with a newline at index 10, followed by an "x" so that K does not read
    // and a failure quoting it is worded.
    std::string huge(1 << 20, '9');
    huge[10] = '\n';
    huge += "x";
    const std::vector<std::string> caption = captionFor(inputsFor({{Input::K, huge}}));
    ASSERT_EQ(caption.size(), 4u);
    const std::string prefix = "Equilíbrio dinâmico: sem resposta. ";
    // The first 16 bytes after the prefix: "K: '" is 4, then ten 9s makes 14, the newline shown as
    // a space makes 15, and one more 9 makes 16.
    EXPECT_EQ(caption[2].substr(0, prefix.size() + 16), prefix + "K: '9999999999 9");
    // 199 characters of one byte and the ellipsis's three.
    EXPECT_EQ(caption[2].size(), prefix.size() + kLongestShownFailure - 1 + 3);
    // The cut line ends with the three-byte ellipsis.
    EXPECT_EQ(caption[2].substr(caption[2].size() - 3), "…");
}

// panelFigureText rounds to `decimals` places and writes the given separator in place of the
// point. The larger figures below come out in exponent form instead.
TEST(HandoutText, RoundsFiguresAsTheWindowsPanelDoes)
{
    const struct {
        double value;
        int decimals;
        const char *separator;
        const char *text;
    } cases[] = {
        {0.49368244783706244, 3, ",", "0,494"},
        {0.0625, 3, ",", "0,063"},     // an exact half goes away from zero
        {-0.0625, 3, ".", "-0.063"},
        {2.5, 0, ",", "3"},
        {9.9995, 3, ",", "9,999"},     // stored a hair below the half
        {0.0005, 3, ",", "0,001"},     // stored a hair above it
        {9.9996, 3, ",", "10,000"},    // the carry adds a digit
        {-0.0004, 3, ",", "-0,000"},
        {-0.0, 3, ",", "0,000"},       // zero has no sign
        {33.49, 2, ",", "33,49"},
        {100, 0, ",", "100"},
        {100000, 2, "٫", "100000٫00"},  // a separator of more than one byte
        {999999999.9995, 3, ",", "1000000000,000"},
        {1e9, 3, ",", "1e+09"},         // a huge one in exponent form, six digits
        {1234565000, 3, ",", "1,23457e+09"},
        {-2.5e12, 3, ",", "-2,5e+12"},
        {9999995e10, 3, ".", "1e+17"},
        {1.7976931348623157e308, 3, ".", "1.79769e+308"},
    };
    // The expected text doubles as the trace label, since the cases have no names.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(panelFigureText(c.value, c.decimals, c.separator), c.text);
    }
}

// roundedTimeText reads the time with the given separator and writes it with two decimals. A text
// it cannot read, such as "2.73" under ",", comes back unchanged.
TEST(HandoutText, RoundsTheTimeTextToTwoDecimalsForAFixedWidthBox)
{
    const struct {
        const char *time;
        const char *separator;
        const char *shown;
    } cases[] = {
        {"0", ",", "0,00"},
        {"2,72999999999999", ",", "2,73"},  // the tick's steps of 0.01 day, summed
        {"6,8499999999999", ",", "6,85"},
        {"2.72999999999999", ".", "2.73"},
        {"0,005", ",", "0,01"},             // a half goes away from zero
        {"12345,678", ",", "12345,68"},
        // A text the box would not read is shown as it came, not as a number.
        {"2.73", ",", "2.73"},
        {"", ",", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(roundedTimeText(c.time, c.separator), c.shown);
    }
}

// writtenDate fills dd/d, MM/M and yyyy/yy from the date; other characters, as in "(x)", are
// copied as they stand.
TEST(HandoutText, WritesTheDateInTheTranslatedFormat)
{
    const struct {
        CalendarDate date;
        const char *format;
        const char *text;
    } cases[] = {
        {{2025, 3, 7}, "dd/MM/yyyy", "07/03/2025"},
        {{2025, 3, 7}, "yyyy-MM-dd", "2025-03-07"},
        {{2025, 12, 31}, "d.M.yy", "31.12.25"},
        {{2009, 1, 2}, "d/M/yyyy", "2/1/2009"},
        {{2025, 3, 7}, "MM/dd/yyyy (x)", "03/07/2025 (x)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(writtenDate(c.date, c.format), c.text);
    }
}

}  // namespace
}  // namespace vadorim::testing
