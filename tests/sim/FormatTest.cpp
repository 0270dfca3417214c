// SPDX-License-Identifier: GPL-3.0-or-later
// --formato: the planilha dialect holds the very numbers of the csv one, with
// `;` between fields, the decimal comma everywhere and a UTF-8 BOM.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

// The UTF-8 byte order mark that planilha output starts with.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A run's stdout together with the chart file it wrote.
struct FormatRun {
    SimResult result;
    std::string chart;
};

// Appends the format and a chart path to the caller's arguments, then reads the chart while the
// temporary directory still exists.
FormatRun runFormat(const std::string &format, std::vector<std::string> args)
{
    TempDir dir;
    const std::string chartPath = dir.file("chart.csv");
    args.insert(args.end(), {"--formato", format, "--chart-out", chartPath});
    FormatRun run{runSim(args), {}};
    // EXPECT, so a failed run still returns its output for the tests to report.
    EXPECT_EQ(run.result.status, 0) << run.result.err;
    run.chart = readFile(chartPath);
    return run;
}

// A planilha field read as a spreadsheet under a comma locale reads it.
std::string withPoint(std::string field)
{
    std::replace(field.begin(), field.end(), ',', '.');
    return field;
}

// Compares two tables field by field: numbers by value, texts exactly.
void expectSameTable(const std::vector<CsvRecord> &csv, const std::vector<CsvRecord> &planilha)
{
    ASSERT_EQ(planilha.size(), csv.size());
    for (std::size_t r = 0; r < csv.size(); ++r) {
        ASSERT_EQ(planilha[r].size(), csv[r].size()) << "record " << r;
        for (std::size_t f = 0; f < csv[r].size(); ++f) {
            SCOPED_TRACE("record " + std::to_string(r) + ", field " + std::to_string(f));
            const std::string &plain = csv[r][f];
            const bool numeric = !plain.empty() && plain.find_first_not_of("0123456789.-+e") == std::string::npos &&
                                 plain.find_first_of("0123456789") != std::string::npos;
            if (numeric)
                ASSERT_EQ(readDouble(withPoint(planilha[r][f])), readDouble(withPoint(plain)));
            else
                ASSERT_EQ(planilha[r][f], plain);
        }
    }
}

TEST(PlanilhaFormat, ReadBackWithSemicolonsAndCommasGivesTheCsvNumbers)
{
    const struct {
        const char *label;
        std::vector<std::string> args;
    } cases[] = {
        {"point inputs", {"--decimal-separator", ".", "--ticks", "1500", "--at", "400:K=0.7"}},
        {"comma inputs", {"--decimal-separator", ",", "--ticks", "800", "--at", "300:nova"}},
        {"rain", {"--decimal-separator", ",", "--mode", "chuva", "--ticks", "400", "--every", "7"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const FormatRun csv = runFormat("csv", c.args);
        const FormatRun planilha = runFormat("planilha", c.args);
        ASSERT_TRUE(planilha.result.out.starts_with(kBom));
        ASSERT_TRUE(planilha.chart.starts_with(kBom));
        EXPECT_FALSE(csv.result.out.starts_with(kBom));

        const auto csvRows = parseCsv(csv.result.out);
        // The BOM is removed before the planilha text is parsed on ';'.
        const auto planilhaRows = parseCsv(std::string_view(planilha.result.out).substr(kBom.size()), ';');
        expectSameTable(csvRows, planilhaRows);
        // The time is in the decimal comma whatever separator the inputs were typed with.
        for (std::size_t r = 1; r < planilhaRows.size(); ++r)
            ASSERT_EQ(planilhaRows[r][kTempo].find('.'), std::string::npos) << planilhaRows[r][kTempo];

        // The chart file must hold the same numbers in both formats too.
        expectSameTable(parseCsv(csv.chart), parseCsv(std::string_view(planilha.chart).substr(kBom.size()), ';'));
    }
}

TEST(PlanilhaFormat, EveryNumberHasTheDecimalCommaAndNoFieldIsQuoted)
{
    // Inputs typed with a point, yet no point may appear in the planilha output.
    const FormatRun run = runFormat("planilha", {"--decimal-separator", ".", "--ticks", "302"});
    const std::string_view out = std::string_view(run.result.out).substr(kBom.size());
    EXPECT_EQ(out.find('"'), std::string_view::npos);
    EXPECT_EQ(out.find('.'), std::string_view::npos);
    const auto rows = parseCsv(out, ';');
    // 302 ticks give 302 rows after the header.
    ASSERT_EQ(rows.size(), 303u);
    EXPECT_EQ(rows[2][kTempo], "0,01");
    EXPECT_EQ(rows[2][kT], "0,02");
    // The time keeps all the digits it has, written with a comma.
    EXPECT_EQ(rows[302][kTempo], "3,00999999999998");
    EXPECT_EQ(rows[1][kH0], "0,20000000000000001");
    // The chart's titles and axes: RAÍZES in UTF-8, the axis ranges with commas.
    const auto chart = parseCsv(std::string_view(run.chart).substr(kBom.size()), ';');
    EXPECT_TRUE(std::any_of(chart.begin(), chart.end(),
                            [](const CsvRecord &r) { return r.size() == 5 && r[2] == "RAÍZES" && r[3] == "0,25"; }));
    // The chart ends with the bottom axis, 0 to 38, written without decimals.
    EXPECT_EQ(chart.back(), (CsvRecord{"axis", "BottomAxis", "0", "38"}));
}

// With no --formato the output is byte for byte the csv one.
TEST(CsvFormat, IsTheDefaultAndWritesAsBefore)
{
    const std::vector<std::string> args{"--decimal-separator", ",", "--ticks", "20"};
    const SimResult plain = runSim(args);
    const FormatRun csv = runFormat("csv", args);
    EXPECT_EQ(csv.result.out, plain.out);
    // In the csv dialect the comma-decimal time "0,01" is quoted, since the comma also separates
    // fields.
    EXPECT_NE(plain.out.find("\n2,\"0,01\",1,"), std::string::npos);
}

}  // namespace
}  // namespace vadorim::testing
