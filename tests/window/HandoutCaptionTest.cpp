// SPDX-License-Identifier: GPL-3.0-or-later
// The handout's caption from the inputs, the mode, the analysis's answer, the
// date and the version: its lines word for word, with the panel's figures in
// the inputs' decimal notation, a plain word while the answer is computed or
// when there is none, typed texts kept on one line and short, and English.
#include <gtest/gtest.h>

#include <QDate>

#include <cmath>
#include <random>

#include "tests/analysis/TypedInputs.h"
#include "session/EngineAnalysis.h"
#include "window/EquilibriumPanel.h"
#include "window/HandoutCaption.h"
#include "translations/Language.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// The caption with the analysis's own answer for `inputs`, or none.
QStringList captionFor(const AnalysisInputs &inputs, bool answered = true)
{
    // Without an answer the report stays empty, and the caption's third line then reads as still
    // being computed for these inputs.
    std::optional<AnalysisReport> report;
    // The report is whatever the engine itself returns for these inputs, so the expected figures
    // below are the engine's own. The callback passed here always answers false.
    if (answered)
        report = analyseWithEngine(inputs, [] { return false; });
    // The date and version are fixed so that every expected line can be written out literally. The
    // same date appears as 07/03/2025 in Portuguese and as 2025-03-07 in English.
    return handoutCaption({inputs, report, QDate(2025, 3, 7), QStringLiteral("1.2.3.4")});
}

// These are the defaults written in comma notation. Each other case builds its first line by
// replacing one field here, for example "0,5" with "0.5", or "L (m) = 38" with "L (m) = 30".
const QString kDefaultInputs =
    QStringLiteral("Entradas: L (m) = 38; K (m/d) = 0,5; R (mm) = 10; mi (%) = 5; D (m) = 1; P (m) = 1; "
                   "N (dias) = 3; TR = 7");
// This must match the date and version that captionFor passes.
const QString kMade = QStringLiteral("Feito com o Vadorim 1.2.3.4 em 07/03/2025");

// Each case gives the whole caption of four lines. Only the third line changes with the mode, the
// answer or its absence, and only the figures change with the decimal separator.
TEST(HandoutCaption, SaysTheInputsTheModeThePanelsAnswerTheVersionAndTheDate)
{
    // `answered` false makes captionFor pass no report at all, which is different from a report
    // that failed.
    const struct {
        const char *label;
        AnalysisInputs inputs;
        bool answered;
        QStringList expected;
    } cases[] = {
        {"the defaults", inputsFor({}), true,
         {kDefaultInputs, QStringLiteral("Modo: Irrigação"),
          QStringLiteral("Equilíbrio dinâmico: Não atende; h após a irrigação = 0,494 m; h no dia N = 0,424 m; "
                         "Maior espaçamento que atende: 33,49 m"),
          kMade}},
        {"a decimal point", inputsFor({}, false, "."), true,
         {QString(kDefaultInputs).replace(QStringLiteral("0,5"), QStringLiteral("0.5")),
          QStringLiteral("Modo: Irrigação"),
          QStringLiteral("Equilíbrio dinâmico: Não atende; h após a irrigação = 0.494 m; h no dia N = 0.424 m; "
                         "Maior espaçamento que atende: 33.49 m"),
          kMade}},
        {"a spacing that meets", inputsFor({{Input::L, "30"}}), true,
         {QString(kDefaultInputs).replace(QStringLiteral("L (m) = 38"), QStringLiteral("L (m) = 30")),
          QStringLiteral("Modo: Irrigação"),
          QStringLiteral("Equilíbrio dinâmico: Atende; h após a irrigação = 0,358 m; h no dia N = 0,269 m; "
                         "Maior espaçamento que atende: 33,49 m"),
          kMade}},
        {"rain", inputsFor({}, true), true,
         {kDefaultInputs, QStringLiteral("Modo: Chuva"),
          QStringLiteral("Equilíbrio dinâmico: Atende; h após a chuva = 0,200 m; h no dia N = 0,182 m; "
                         "Maior espaçamento que atende: ≥ 100 km"),
          kMade}},
        {"still computing", inputsFor({}), false,
         {kDefaultInputs, QStringLiteral("Modo: Irrigação"),
          QStringLiteral("Equilíbrio dinâmico: ainda em cálculo para estas entradas"), kMade}},
        {"a text that does not read", inputsFor({{Input::K, "abc"}}), true,
         {QString(kDefaultInputs).replace(QStringLiteral("K (m/d) = 0,5"), QStringLiteral("K (m/d) = abc")),
          QStringLiteral("Modo: Irrigação"),
          QStringLiteral("Equilíbrio dinâmico: sem resposta. K: 'abc' is not a valid floating point value."), kMade}},
        {"a check-day after the irrigation", inputsFor({{Input::N, "9"}}), true,
         {QString(kDefaultInputs).replace(QStringLiteral("N (dias) = 3"), QStringLiteral("N (dias) = 9")),
          QStringLiteral("Modo: Irrigação"),
          QStringLiteral("Equilíbrio dinâmico: Sem veredito; h após a irrigação = 0,494 m; h no dia N = —; "
                         "Maior espaçamento que atende: —; "
                         "O dia N (9) nunca chega: a irrigação vem antes (TR = 7)."),
          kMade}},
    };
    // SCOPED_TRACE names the case in any failure raised inside the loop.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList caption = captionFor(c.inputs, c.answered);
        // The size is checked first because the loop below indexes both lists. On a mismatch, the
        // whole caption is printed one line per row.
        ASSERT_EQ(caption.size(), c.expected.size()) << caption.join(QLatin1Char('\n')).toStdString();
        for (qsizetype k = 0; k < caption.size(); ++k)
            EXPECT_EQ(caption[k].toStdString(), c.expected[k].toStdString());
    }
}

TEST(HandoutCaption, KeepsEveryTypedTextOnOneShortLine)
{
    // This is a run of kLongestShownText nines, which is shown whole. One character more is cut to
    // kLongestShownText - 1 characters plus an ellipsis, so the shown length never exceeds
    // kLongestShownText.
    const QString forty = QString(QLatin1Char('9')).repeated(kLongestShownText);
    const struct {
        const char *label;
        std::string typed;
        QString shown;
    } cases[] = {
        {"as typed, spaces kept", " 38 ", QStringLiteral(" 38 ")},
        {"empty", "", QStringLiteral("(vazio)")},
        {"a NUL", std::string("3\0" "8", 3), QStringLiteral("3\\08")},
        {"line breaks and a tab", "3\n8\r\t1", QStringLiteral("3 8  1")},
        {"a Unicode line separator", "3\u20288", QStringLiteral("3 8")},
        {"exactly the longest shown", forty.toStdString(), forty},
        {"one character longer", forty.toStdString() + "9", forty.left(kLongestShownText - 1) + QChar(0x2026)},
        {"a megabyte", std::string(1 << 20, 'x'), QString(kLongestShownText - 1, QLatin1Char('x')) + QChar(0x2026)},
        // U+1D7D1 (a mathematical digit) takes two UTF-16 units: not cut in half.
        {"a wide character at the cut",
         (QString(kLongestShownText - 2, QLatin1Char('1')) + QStringLiteral("\U0001D7D1\U0001D7D1")).toStdString(),
         QString(kLongestShownText - 2, QLatin1Char('1')) + QChar(0x2026)},
        {"not UTF-8", "3\xff", QStringLiteral("3") + QChar(QChar::ReplacementCharacter)},
    };
    // Each row goes through captionFor with no answer, so the engine never runs on these texts.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList caption = captionFor(inputsFor({{Input::L, c.typed}}), false);
        // The caption keeps its four lines even when the text is empty, huge or not UTF-8.
        ASSERT_EQ(caption.size(), 4);
        // The expected line is the defaults with only L's value swapped for the shown form.
        EXPECT_EQ(caption[0].toStdString(),
                  QString(kDefaultInputs).replace(QStringLiteral("L (m) = 38"), QStringLiteral("L (m) = ") + c.shown)
                      .toStdString());
    }
}

TEST(HandoutCaption, KeepsAFailureThatQuotesAHugeTextToOneShortLine)
{
    // The failure's message quotes the whole text: a megabyte, with line breaks.
    std::string huge(1 << 20, '9');
    // The line break at index 10 must come out as the space after ten nines in the expected
    // prefix.
    huge[10] = '\n';
    // The trailing "x" makes K unreadable, so the analysis fails and its message quotes the whole
    // megabyte.
    huge += "x";
    const QStringList caption = captionFor(inputsFor({{Input::K, huge}}));
    ASSERT_EQ(caption.size(), 4);
    // The prefix shows ten nines, then the line break turned into a space, then the text going on.
    const QString prefix = QStringLiteral("Equilíbrio dinâmico: sem resposta. K: '9999999999 99999");
    EXPECT_TRUE(caption[2].startsWith(prefix)) << caption[2].left(80).toStdString();
    EXPECT_TRUE(caption[2].endsWith(QChar(0x2026)));
    // The fixed lead-in is kept whole. Only the quoted failure after it is cut, to
    // kLongestShownFailure characters ending in the ellipsis.
    EXPECT_EQ(caption[2].size(), QStringLiteral("Equilíbrio dinâmico: sem resposta. ").size() + kLongestShownFailure);
}

// All four captions are built while English is in use. Portuguese is restored before any assertion
// runs, so a failing ASSERT cannot leave later tests in English.
TEST(HandoutCaption, SpeaksEnglishWhenTheWindowDoes)
{
    useLanguage(Language::English);
    // The "." separator is used, so the English figures read 0.5 and 0.494.
    const QStringList caption = captionFor(inputsFor({}, false, "."));
    const QStringList failed = captionFor(inputsFor({{Input::K, "abc"}}, false, "."));
    const QStringList computing = captionFor(inputsFor({}, false, "."), false);
    const QStringList empty = captionFor(inputsFor({{Input::L, ""}}, false, "."), false);
    useLanguage(Language::Portuguese);

    const QStringList expected = {
        QStringLiteral("Inputs: L (m) = 38; K (m/d) = 0.5; R (mm) = 10; mi (%) = 5; D (m) = 1; P (m) = 1; "
                       "N (day) = 3; TR = 7"),
        QStringLiteral("Mode: Irrigation"),
        QStringLiteral("Dynamic equilibrium: Does not meet; h after irrigation = 0.494 m; h on day N = 0.424 m; "
                       "Largest spacing that meets it: 33.49 m"),
        QStringLiteral("Made with Vadorim 1.2.3.4 on 2025-03-07"),
    };
    // As before, the sizes are compared first so that indexing by k stays in range.
    ASSERT_EQ(caption.size(), expected.size());
    for (qsizetype k = 0; k < caption.size(); ++k)
        EXPECT_EQ(caption[k].toStdString(), expected[k].toStdString());
    // value(2) returns an empty string instead of going out of range if the caption is short.
    EXPECT_EQ(failed.value(2).toStdString(),
              "Dynamic equilibrium: no answer. K: 'abc' is not a valid floating point value.");
    EXPECT_EQ(computing.value(2).toStdString(), "Dynamic equilibrium: still being computed for these inputs");
    // An empty L is shown as "(empty)", the English counterpart of "(vazio)".
    EXPECT_TRUE(empty.value(0).startsWith(QStringLiteral("Inputs: L (m) = (empty); K (m/d)")))
        << empty.value(0).toStdString();
}

// The caption's figures are worded without Qt; they must still read as the
// panel beside the chart writes them, exact halves and huge values included.
TEST(HandoutCaption, WritesFiguresAsThePanelWritesThem)
{
    // These fixed figures include exact halves at the last kept digit (0.0625 to 3 decimals, 2.5
    // to none), signed zeros, values on either side of a rounding boundary (9.9995 and 9.9996),
    // huge values and the largest double.
    std::vector<std::pair<double, int>> figures{
        {0.0625, 3}, {-0.0625, 3}, {0.125, 2}, {2.5, 0}, {1.0625, 3}, {0.0005, 3}, {-0.0005, 3}, {9.9995, 3},
        {9.9996, 3}, {0.0, 3}, {-0.0, 3}, {-0.0004, 3}, {999999999.9995, 3}, {1e9, 3}, {1234565000, 3},
        {9999995e10, 3}, {-2.5e12, 2}, {1.7976931348623157e308, 3}, {100000, 0}, {0.25, 2}, {33.49, 2}};
    // A fixed seed makes the 2000 random figures the same on every run. Their magnitudes span
    // 10^-6 to 10^12, their signs alternate, and their decimals cycle through 0 to 3.
    std::mt19937_64 random(20250307);
    std::uniform_real_distribution<double> exponent(-6, 12);
    for (int k = 0; k < 2000; ++k)
        figures.emplace_back((k % 2 ? -1 : 1) * std::pow(10.0, exponent(random)), k % 4);
    for (const auto &[value, decimals] : figures) {
        SCOPED_TRACE(value);
        // The Qt-free wording and the panel's own formatter must give identical text for every
        // figure.
        EXPECT_EQ(panelFigureText(value, decimals, ","), EquilibriumPanel::figure(value, decimals, ",").toStdString());
    }
}

}  // namespace
}  // namespace vadorim::testing
