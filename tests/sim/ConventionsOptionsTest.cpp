// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-sim's model conventions and the figures beside the transient
// answer: the rows they add only when asked, the conventions a scenario
// brings, and the options refused.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

// Puts the comma separator in front of every run, so decimal values in these tests must be typed
// with a comma, as "0,18"; "0.1" is then refused.
std::vector<std::string> withSeparator(std::vector<std::string> args)
{
    args.insert(args.begin(), {"--decimal-separator", ","});
    return args;
}

// The value of row `name` of an --analise output, or none.
std::optional<std::string> row(const SimResult &result, const std::string &name)
{
    // Parses the whole output on each call; only two-field records can match, so wider tick rows
    // never do, and the first match wins.
    for (const CsvRecord &record : parseCsv(result.out)) {
        if (record.size() == 2 && record[0] == name)
            return record[1];
    }
    return std::nullopt;
}

TEST(ConventionsOptions, RowsComeOnlyWhenAsked)
{
    const SimResult plain = runSim(withSeparator({"--analise"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    // None of these rows may appear when its option was not given.
    for (const char *name : {"profundidade_media", "raio_dreno", "rebaixamento", "L_hooghoudt", "descarga_max"})
        EXPECT_FALSE(row(plain, name)) << name;

    const SimResult asked = runSim(withSeparator({"--analise", "--hooghoudt", "--descarga", "--profundidade-media",
                                                  "soma-4", "--raio-dreno", "0,18", "--rebaixamento", "serie"}));
    ASSERT_EQ(asked.status, 0) << asked.err;
    // The original rows first and in their order; the new ones after them.
    const std::vector<CsvRecord> plainRows = parseCsv(plain.out);
    const std::vector<CsvRecord> askedRows = parseCsv(asked.out);
    // The asked run must add rows, and the loop below checks the plain rows stay a prefix of it,
    // name by name.
    ASSERT_GT(askedRows.size(), plainRows.size());
    for (std::size_t k = 0; k < plainRows.size(); ++k)
        EXPECT_EQ(askedRows[k][0], plainRows[k][0]);
    EXPECT_EQ(row(asked, "profundidade_media"), "soma-4");
    // The radius was typed as "0,18" but is written back with a point.
    EXPECT_EQ(row(asked, "raio_dreno"), "0.18");
    EXPECT_EQ(row(asked, "rebaixamento"), "serie");
    EXPECT_EQ(row(asked, "r0_hooghoudt"), "0.18");
    ASSERT_TRUE(row(asked, "L_hooghoudt"));
    // A Hooghoudt spacing over 25 and a positive peak discharge show both figures were computed,
    // not just listed.
    EXPECT_GT(readDouble(*row(asked, "L_hooghoudt")), 25);
    ASSERT_TRUE(row(asked, "descarga_max"));
    EXPECT_GT(readDouble(*row(asked, "descarga_max")), 0);
    // A textbook's model settles higher than the original's.
    EXPECT_GT(readDouble(*row(asked, "h_dia_N")), readDouble(*row(plain, "h_dia_N")));
}

TEST(ConventionsOptions, TheDischargeColumnComesOnlyWhenAsked)
{
    // The plain run is the reference: its status is not checked here.
    const SimResult plain = runSim(withSeparator({"--ticks", "3"}));
    const SimResult asked = runSim(withSeparator({"--ticks", "3", "--descarga"}));
    ASSERT_EQ(asked.status, 0) << asked.err;
    const std::vector<CsvRecord> plainRows = parseCsv(plain.out);
    const std::vector<CsvRecord> askedRows = parseCsv(asked.out);
    // The discharge adds a column, not rows.
    ASSERT_EQ(askedRows.size(), plainRows.size());
    EXPECT_EQ(askedRows[0].back(), "q_mm_dia");
    for (std::size_t k = 0; k < plainRows.size(); ++k) {
        // Each asked row minus its last field equals the plain row, so the new column is appended
        // and changes no other field.
        EXPECT_EQ(CsvRecord(askedRows[k].begin(), askedRows[k].end() - 1), plainRows[k]);
    }
    // Tick 2 drains the head of tick 2: 2 pi K Deq ht / L^2, in mm/day.
    const CsvRecord &tick2 = askedRows[2];
    // Fields 5 and 7 are ht and Deq in the header order tick,tempo,irrigacoes,t,h0,ht,alpha,Deq.
    const double ht = readDouble(tick2[5]), deq = readDouble(tick2[7]);
    // With K = 0.5 and L = 38 the formula gives metres per day; × 1000 turns it into mm, and the
    // 1e-12 margin allows only rounding.
    EXPECT_NEAR(readDouble(tick2.back()), 2 * 3.141592653589793 * 0.5 * deq * ht / (38.0 * 38.0) * 1000, 1e-12);
}

TEST(ConventionsOptions, AScenarioBringsItsConventionsAndOptionsAfterItOverride)
{
    TempDir dir;
    const std::string path = dir.file("textbook.vadorim.json");
    // Writes a textbook scenario whose conventions set profundidade_media to "zero".
    std::ofstream(path)
        << R"({"versao": 1, "modo": "irrigacao", "entradas": {"L": "38", "K": "0,5", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"}, "convencoes": {"profundidade_media": "zero"}})";
    const SimResult fromFile = runSim(withSeparator({"--cenario", path, "--analise"}));
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(row(fromFile, "profundidade_media"), "zero");
    // With soma-2 given after the scenario, the row disappears, as in a run that asked for no
    // convention.
    const SimResult overridden = runSim(withSeparator({"--cenario", path, "--profundidade-media", "soma-2", "--analise"}));
    EXPECT_FALSE(row(overridden, "profundidade_media"));
}

TEST(ConventionsOptions, BadConventionsAreRefused)
{
    struct Case {
        std::vector<std::string> args;
        const char *said;
    };
    // Each case pairs a refused argument list with the text the error must contain; the last shows
    // --rebaixamento may not come before --cenario.
    const Case cases[] = {
        {{"--profundidade-media", "soma-3"}, "--profundidade-media: 'soma-3'"},
        {{"--rebaixamento", "exp"}, "--rebaixamento: 'exp'"},
        {{"--raio-dreno", "abc"}, "--raio-dreno: 'abc'"},
        {{"--raio-dreno", "0"}, "--raio-dreno: '0'"},
        {{"--raio-dreno", "0.1"}, "--raio-dreno: '0.1'"},  // the separator in use is ,
        {{"--rebaixamento", "serie", "--cenario", "-"}, "--rebaixamento vem antes de --cenario"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = c.args;
        // --analise is added so an accepted run would write rows; an empty stdout shows the
        // refusal came before any output.
        args.push_back("--analise");
        const SimResult result = runSim(withSeparator(args));
        SCOPED_TRACE(c.said);
        // Status 2 marks refused options, unlike status 1 of a run that fails.
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(ConventionsOptions, ARunThatCanNeverSettleSaysSoAtOnce)
{
    // With depth convention zero and D = 0 the field can never drain, and the run says so with
    // status 1 instead of searching.
    const SimResult result = runSim(withSeparator({"--analise", "--profundidade-media", "zero", "--D", "0"}));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("nunca drena"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace vadorim::testing
