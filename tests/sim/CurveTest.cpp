// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-sim --curva: its rows hold the analysis's own figures in either
// format and with either separator, a spacing with no answer is named on
// standard error, inputs that fail everywhere write no rows, and the ranges
// and options that do not go with it are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/DefaultInputs.h"
#include "analysis/DesignCurve.h"
#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// The UTF-8 byte order mark that the planilha format writes first.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// The line every refusal ends with, after its own message.
constexpr std::string_view kHelpHint = "Use vadorim-sim --help para ver as opções.\n";

// The rows, the header checked and dropped.
std::vector<CsvRecord> curveRows(std::string_view out, char separator = ',')
{
    // Parses with the given field separator; an empty output fails the check and is returned as
    // is, otherwise the header L,h_dia_N,atende must come first and is removed.
    std::vector<CsvRecord> rows = parseCsv(out, separator);
    EXPECT_FALSE(rows.empty());
    if (rows.empty())
        return rows;
    EXPECT_EQ(rows.front(), (CsvRecord{"L", "h_dia_N", "atende"}));
    rows.erase(rows.begin());
    return rows;
}

// Builds the inputs the simulator starts from: every input's default text written with a comma
// separator, then the typed ones over them, and rain for the rain mode.
AnalysisInputs defaultsWith(std::initializer_list<std::pair<Input, std::string>> typed, bool rain = false)
{
    AnalysisInputs inputs;
    inputs.rain = rain;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        inputs.texts[static_cast<std::size_t>(k)] = defaultInputText(static_cast<Input>(k), ",");
    for (const auto &[input, text] : typed)
        inputs.texts[static_cast<std::size_t>(input)] = text;
    return inputs;
}

TEST(Curve, RowsHoldTheAnalysisFigures)
{
    struct Case {
        const char *name;
        std::vector<std::string> args;
        AnalysisInputs inputs;
        DesignCurveRange range;
    };
    // Each case gives the simulator's arguments and the same inputs and range passed to
    // findDesignCurve in this process, so the rows are checked against the analysis's own figures.
    const Case cases[] = {
        {"defaults", {"--curva", "5:100:6"}, defaultsWith({}), {5, 100, 6}},
        {"decimal comma in the range", {"--curva", "2,5:40,5:5"}, defaultsWith({}), {2.5, 40.5, 5}},
        {"other inputs", {"--K", "1,2", "--P", "1,5", "--curva", "10:80:4"},
         defaultsWith({{Input::K, "1,2"}, {Input::P, "1,5"}}), {10, 80, 4}},
        {"rain", {"--mode", "chuva", "--curva", "1:5000:4"}, defaultsWith({}, true), {1, 5000, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--decimal-separator", ","};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const SimResult result = runSim(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const DesignCurve curve = findDesignCurve(c.inputs, c.range);
        const std::vector<CsvRecord> rows = curveRows(result.out);
        ASSERT_EQ(rows.size(), curve.points.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE("row " + std::to_string(k + 1));
            const DesignCurvePoint &point = curve.points[k];
            ASSERT_EQ(rows[k].size(), 3u);
            // Exact equality: each printed number must read back to the very double the analysis
            // computed.
            EXPECT_EQ(readDouble(rows[k][0]), point.spacing);
            // Both optionals are dereferenced, so every point of these ranges must have an answer.
            EXPECT_EQ(readDouble(rows[k][1]), *point.hCheckDay);
            EXPECT_EQ(rows[k][2], *point.meets ? "sim" : "nao");
        }
    }
}

TEST(Curve, TheDefaultsCrossTheRootsBetweenTheirLargestSpacingAndTheNextCentimetre)
{
    // Two points give just the ends, 33,49 and 33,5.
    const SimResult result = runSim({"--decimal-separator", ",", "--curva", "33,49:33,5:2"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<CsvRecord> rows = curveRows(result.out);
    ASSERT_EQ(rows.size(), 2u);
    // The first spacing is printed with enough digits to read back the double that 33,49 parses
    // to, while 33.5 needs no more.
    EXPECT_EQ(rows[0][0], "33.490000000000002");
    // The criterion is met at 33.49 and not at 33.5, so the crossing lies within that centimetre.
    EXPECT_EQ(rows[0][2], "sim");
    EXPECT_EQ(rows[1][0], "33.5");
    EXPECT_EQ(rows[1][2], "nao");
}

TEST(Curve, EitherSeparatorAndEitherFormatGiveTheSameNumbers)
{
    const SimResult comma = runSim({"--decimal-separator", ",", "--curva", "5,5:60:4"});
    const SimResult point = runSim({"--decimal-separator", ".", "--curva", "5.5:60:4"});
    const SimResult planilha = runSim({"--decimal-separator", ",", "--formato", "planilha", "--curva", "5,5:60:4"});
    for (const SimResult *result : {&comma, &point, &planilha})
        EXPECT_EQ(result->status, 0) << result->err;
    // The separator only changes how inputs are read: both runs write identical text.
    EXPECT_EQ(comma.out, point.out);
    EXPECT_FALSE(comma.out.starts_with(kBom));

    ASSERT_TRUE(planilha.out.starts_with(kBom));
    const std::vector<CsvRecord> csvRows = curveRows(comma.out);
    // The BOM is removed before parsing, and planilha fields are split on ';'.
    std::vector<CsvRecord> planilhaRows = curveRows(planilha.out.substr(kBom.size()), ';');
    ASSERT_EQ(planilhaRows.size(), csvRows.size());
    for (CsvRecord &row : planilhaRows) {
        // The two numeric fields may hold no point; after turning their commas into points they
        // must match the csv text exactly.
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(row[k].find('.'), std::string::npos) << row[k];
            std::replace(row[k].begin(), row[k].end(), ',', '.');
        }
    }
    EXPECT_EQ(planilhaRows, csvRows);
}

TEST(Curve, ASpacingWithNoAnswerIsNamedOnStandardError)
{
    // Three points from 99998 to 100002 are 99998, 100000 and 100002; only the last is above the
    // 100000 m maximum.
    const SimResult result = runSim({"--decimal-separator", ",", "--mode", "chuva", "--curva", "99998:100002:3"});
    EXPECT_EQ(result.status, 1);
    const std::vector<CsvRecord> rows = curveRows(result.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "100000");
    EXPECT_EQ(rows[1][2], "sim");
    // A spacing with no answer keeps its row with both result fields empty and makes the exit
    // status 1.
    EXPECT_EQ(rows[2], (CsvRecord{"100002", "", ""}));
    EXPECT_EQ(result.err, "vadorim-sim: L = 100002 m: Espaçamento L acima do máximo de 100000 m\n");
}

TEST(Curve, SaysOnceWhenTheCheckDayNeverComes)
{
    // N = 8 is after the default interval TR = 7; 5:50:3 gives 5, 27.5 and 50, each with empty
    // results, one message and status 0.
    const SimResult result = runSim({"--decimal-separator", ",", "--N", "8", "--curva", "5:50:3"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(curveRows(result.out),
              (std::vector<CsvRecord>{{"5", "", ""}, {"27.5", "", ""}, {"50", "", ""}}));
    EXPECT_EQ(result.err, "vadorim-sim: O dia N (8) nunca chega: a irrigação vem antes (TR = 7)\n");
}

// Inputs that fail for every spacing give status 1 and no output at all, not even the header.
TEST(Curve, InputsThatFailEverywhereWriteNoRows)
{
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--K", "abc"}, "vadorim-sim: 'abc' is not a valid floating point value\n"},
        // A field that cannot exist has no curve.
        {{"--mi", "0"}, "vadorim-sim: mi deve ser maior que 0\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args[0]);
        // --curva comes before the failing option, so the failure does not depend on the order.
        std::vector<std::string> args = {"--decimal-separator", ",", "--curva", "5:100:3"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const SimResult result = runSim(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(Curve, RefusesRangesWithNoCurveAndOptionsOfOtherRuns)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The cases cover the shape L0:L1:n, "5.5" with the comma separator in use, n below 2 and
    // above 1000 with different messages, the order 0 < L0 < L1, and each option of other runs,
    // --analise on either side.
    const Case cases[] = {
        {{"--curva", "5:10"}, "--curva: '5:10' não tem a forma L0:L1:n"},
        {{"--curva", "5:10:3:4"}, "--curva: '5:10:3:4' não tem a forma L0:L1:n"},
        {{"--curva", "5.5:10:3"}, "--curva: '5.5' não é um espaçamento válido"},
        {{"--curva", "5:dez:3"}, "--curva: 'dez' não é um espaçamento válido"},
        {{"--curva", "5:10:três"}, "--curva: 'três' não é um número inteiro válido"},
        {{"--curva", "5:10:1"}, "--curva: '1' deve ser no mínimo 2"},
        {{"--curva", "5:10:1001"}, "--curva: A curva deve ter de 2 a 1000 pontos"},
        {{"--curva", "0:10:3"}, "--curva: Os espaçamentos da curva devem ser números finitos com 0 < L0 < L1"},
        {{"--curva", "10:5:3"}, "--curva: Os espaçamentos da curva devem ser números finitos com 0 < L0 < L1"},
        {{"--curva", "5:10:3", "--ticks", "5"}, "--curva não se combina com --ticks"},
        {{"--curva", "5:10:3", "--every", "2"}, "--curva não se combina com --every"},
        {{"--at", "3:ligar", "--curva", "5:10:3"}, "--curva não se combina com --at"},
        {{"--curva", "5:10:3", "--chart-out", "x.csv"}, "--curva não se combina com --chart-out"},
        {{"--curva", "5:10:3", "--analise"}, "--curva não se combina com --analise"},
        {{"--analise", "--curva", "5:10:3"}, "--curva não se combina com --analise"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {"--decimal-separator", ","};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const SimResult result = runSim(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // Exact match: the message, then the help hint, and nothing more.
        EXPECT_EQ(result.err, "vadorim-sim: " + c.message + "\n" + std::string(kHelpHint));
    }
}

TEST(Curve, TheHelpDescribesItInEitherLanguage)
{
    struct Case {
        std::vector<std::string> args;
        const char *section;
    };
    const Case cases[] = {{{"--help"}, "Curva de projeto (--curva L0:L1:n):"},
                          {{"--lang", "en", "--help"}, "Design curve (--curva L0:L1:n):"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.section);
        const SimResult result = runSim(c.args);
        EXPECT_EQ(result.status, 0);
        // The option's line in the list, with its two leading spaces, appears in both languages.
        EXPECT_NE(result.out.find("  --curva L0:L1:n "), std::string::npos);
        EXPECT_NE(result.out.find(c.section), std::string::npos);
    }
}

}  // namespace
}  // namespace vadorim::testing
