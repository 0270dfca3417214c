// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-sim --analise: its eight rows for the default inputs, rain, a
// waterlogged clay and a check-day that never comes, the same heads as a tick-by-tick run prints,
// failing inputs and options that do not go with it.
#include <gtest/gtest.h>

#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

// Runs vadorim-sim with --analise and checks its eight name and value rows on stdout, its notes on
// stderr and its exit status. withSeparator puts the comma separator and --analise before each
// test's own arguments, and analysisRows checks and drops the header. One test reruns the same
// inputs tick by tick and finds the first cycle whose h0 repeats the one before. It then compares
// the heads text for text. Inputs that do not read give status 1; impossible fields and options of
// a tick run give status 2.
std::vector<std::string> withSeparator(std::vector<std::string> args)
{
    args.insert(args.begin(), {"--decimal-separator", ",", "--analise"});
    return args;
}

// The rows as name -> value, the header checked.
std::vector<CsvRecord> analysisRows(const SimResult &result)
{
    std::vector<CsvRecord> rows = parseCsv(result.out);
    EXPECT_FALSE(rows.empty());
    // Returning early keeps the header check and erase off an empty parse.
    if (rows.empty())
        return rows;
    EXPECT_EQ(rows.front(), (CsvRecord{"grandeza", "valor"}));
    rows.erase(rows.begin());
    return rows;
}

TEST(Analysis, WritesTheEightRowsInOrder)
{
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::vector<CsvRecord> rows;
        std::string err;
    };
    // The comma separator is asked for, yet these plain CSV values use a point; only the
    // spreadsheet format below writes commas.
    const Case cases[] = {
        {"defaults",
         {},
         {{"h0_equilibrio", "0.49368244783706244"},
          {"h_antes_irrigacao", "0.29368244823827472"},
          {"h_dia_N", "0.42416617417802138"},
          {"raizes", "0.33333333333333331"},
          {"atende", "nao"},
          {"ciclos_ate_1mm", "10"},
          {"L_maximo", "33.49"},
          {"encharca", "nao"}},
         ""},
        {"rain",
         {"--mode", "chuva"},
         {{"h0_equilibrio", "0.20000000000000001"},
          {"h_antes_irrigacao", ""},
          {"h_dia_N", "0.18158785808848371"},
          {"raizes", "0.33333333333333331"},
          {"atende", "sim"},
          {"ciclos_ate_1mm", ""},
          {"L_maximo", ""},
          {"encharca", "nao"}},
         "vadorim-sim: Mesmo o espaçamento de 100000 m atende ao critério\n"},
        {"clay, settled above the surface",
         {"--K", "0,1", "--mi", "3"},
         {{"h0_equilibrio", "1.5796679376585594"},
          {"h_antes_irrigacao", "1.2463346049499999"},
          {"h_dia_N", "1.5374824761053436"},
          {"raizes", "0.33333333333333331"},
          {"atende", "nao"},
          {"ciclos_ate_1mm", "18"},
          {"L_maximo", "15.82"},
          {"encharca", "sim"}},
         ""},
        {"irrigation meeting at every spacing",
         {"--K", "100000000"},
         {{"h0_equilibrio", "0.20000000000000001"},
          {"h_antes_irrigacao", "0"},
          {"h_dia_N", "0"},
          {"raizes", "0.33333333333333331"},
          {"atende", "sim"},
          {"ciclos_ate_1mm", "1"},
          {"L_maximo", ""},
          {"encharca", "nao"}},
         "vadorim-sim: Mesmo o espaçamento de 100000 m atende ao critério\n"},
        {"check-day after the interval",
         {"--N", "8"},
         {{"h0_equilibrio", "0.49368244783706244"},
          {"h_antes_irrigacao", "0.29368244823827472"},
          {"h_dia_N", ""},
          {"raizes", "0.33333333333333331"},
          {"atende", ""},
          {"ciclos_ate_1mm", "10"},
          {"L_maximo", ""},
          {"encharca", "nao"}},
         "vadorim-sim: O dia N (8) nunca chega: a irrigação vem antes (TR = 7)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SimResult result = runSim(withSeparator(c.args));
        // A note on stderr, such as rain's or a check-day after the interval, still leaves status
        // 0; empty values mark the rows that note makes meaningless.
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, c.err);
        const std::vector<CsvRecord> rows = analysisRows(result);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Each row must have exactly a name and a value, even when the value is empty.
            ASSERT_EQ(rows[k].size(), 2u);
            EXPECT_EQ(rows[k], c.rows[k]);
        }
    }
}

// The spreadsheet dialect reaches every number of the analysis, the spacing included.
TEST(Analysis, SpreadsheetFormatUsesTheDecimalCommaEverywhere)
{
    // The spreadsheet format separates fields with a semicolon and writes every number, L_maximo
    // included, with the decimal comma.
    const SimResult result = runSim(withSeparator({"--formato", "planilha"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "\xEF\xBB\xBF"
              "grandeza;valor\n"
              "h0_equilibrio;0,49368244783706244\n"
              "h_antes_irrigacao;0,29368244823827472\n"
              "h_dia_N;0,42416617417802138\n"
              "raizes;0,33333333333333331\n"
              "atende;nao\n"
              "ciclos_ate_1mm;10\n"
              "L_maximo;33,49\n"
              "encharca;nao\n");
}

// Typing the largest spacing meets the criterion; one centimetre more does not.
TEST(Analysis, TheLargestSpacingTypedInMeetsItAndOneCentimetreMoreDoesNot)
{
    // 33,49 m, the L_maximo of the defaults, meets the criterion; 33,5 m does not.
    for (const auto &[spacing, verdict] : {std::pair{"33,49", "sim"}, std::pair{"33,5", "nao"}}) {
        SCOPED_TRACE(spacing);
        const SimResult result = runSim(withSeparator({"--L", spacing}));
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<CsvRecord> rows = analysisRows(result);
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(rows[4], (CsvRecord{"atende", verdict}));
        // L_maximo stays 33.49 whatever L is typed, since the finder does not read L.
        EXPECT_EQ(rows[6], (CsvRecord{"L_maximo", "33.49"})) << "the finder does not read L";
    }
}

// The settled heads are the very numbers a tick-by-tick run prints at that cycle.
TEST(Analysis, HeadsAreThoseOfATickByTickRun)
{
    // The second input set changes K, TR and N, so the comparison also covers a shorter interval
    // and an earlier check day.
    for (const std::vector<std::string> &inputs :
         {std::vector<std::string>{}, {"--K", "1,1", "--TR", "4", "--N", "2"}}) {
        const SimResult analysis = runSim(withSeparator(inputs));
        ASSERT_EQ(analysis.status, 0) << analysis.err;
        const std::vector<CsvRecord> rows = analysisRows(analysis);
        ASSERT_EQ(rows.size(), 8u);
        const std::string &h0 = rows[0][1];
        const std::string &hBefore = rows[1][1];
        const std::string &hCheckDay = rows[2][1];

        std::vector<std::string> args{"--decimal-separator", ",", "--ticks", "40000"};
        args.insert(args.end(), inputs.begin(), inputs.end());
        const std::vector<CsvRecord> ticks = tickRows(runSim(args));
        // Cycle by cycle: h0 after the recharge, ht on the LF (N) tick and on
        // the LF(TR) tick that closes it.
        struct Cycle {
            std::string h0, hCheckDay, hBefore;
        };
        std::vector<Cycle> cycles;
        std::string count;
        for (const CsvRecord &row : ticks) {
            // The row that closes a cycle is read before a new cycle opens on a changed irrigation
            // count. Its ht is therefore kept as the head before irrigation of the cycle just
            // ended.
            if (row[kLfTr] == "1" && !cycles.empty())
                cycles.back().hBefore = row[kHt];
            // count starts empty, so the first row always opens a cycle and cycles.back() below
            // always exists.
            if (row[kIrrigacoes] != count) {
                count = row[kIrrigacoes];
                cycles.push_back({row[kH0], "", ""});
            }
            if (row[kLfN] == "1")
                cycles.back().hCheckDay = row[kHt];
        }
        bool found = false;
        for (std::size_t k = 1; k < cycles.size() && !found; ++k) {
            // Both differences within 1e-9 means the two h0 values differ by at most 1e-9. The
            // first such cycle's texts must then equal the analysis output exactly.
            if (readDouble(cycles[k].h0) - readDouble(cycles[k - 1].h0) <= 1e-9 &&
                readDouble(cycles[k - 1].h0) - readDouble(cycles[k].h0) <= 1e-9) {
                found = true;
                EXPECT_EQ(cycles[k].h0, h0);
                EXPECT_EQ(cycles[k].hCheckDay, hCheckDay);
                EXPECT_EQ(cycles[k].hBefore, hBefore);
            }
        }
        EXPECT_TRUE(found) << "the tick-by-tick run never settled";
    }
}

TEST(Analysis, AFailingInputGivesItsMessageAndStatus1)
{
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--K", "x"}, "vadorim-sim: 'x' is not a valid floating point value\n"},
        {{"--L", "200000"}, "vadorim-sim: Espaçamento L acima do máximo de 100000 m\n"},
        {{"--mode", "chuva", "--TR", "?"}, "vadorim-sim: '?' is not a valid floating point value\n"},
        // A text that does not read is said first, even beside an impossible field.
        {{"--mi", "-1", "--K", "x"}, "vadorim-sim: 'x' is not a valid floating point value\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.err);
        const SimResult result = runSim(withSeparator(c.args));
        // A failing read prints nothing on stdout. When a text does not read, that message comes
        // before any impossible field, as the mi and K case shows.
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

// Inputs no field can have get no analysis: refused as a bad option is, the
// first such input named; a run tick by tick still takes them.
TEST(Analysis, RefusesAFieldThatCannotExistAsABadOption)
{
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--mi", "-1"}, "mi deve ser maior que 0"},
        {{"--mi", "0"}, "mi deve ser maior que 0"},
        {{"--R", "-1"}, "R deve ser maior que 0"},
        {{"--N", "-1"}, "N não pode ser negativo"},
        {{"--P", "-2", "--D", "-1"}, "D não pode ser negativo"},
        {{"--TR", "0"}, "TR deve ser maior que 0"},
        {{"--L", "0"}, "L deve ser maior que 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const SimResult result = runSim(withSeparator(c.args));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // Refused fields also get the help hint. With P and D both negative, only D's message
        // appears.
        EXPECT_EQ(result.err, "vadorim-sim: " + c.message + "\nUse vadorim-sim --help para ver as opções.\n");
    }
    // Rain has no interval to refuse.
    EXPECT_EQ(runSim(withSeparator({"--mode", "chuva", "--TR", "0"})).status, 0);
    std::vector<std::string> ticks{"--decimal-separator", ",", "--mi", "-1", "--ticks", "3"};
    // Without --analise the same mi of -1 runs tick by tick with status 0.
    EXPECT_EQ(runSim(ticks).status, 0);
}

TEST(Analysis, RefusesOptionsOfATickByTickRun)
{
    for (const std::vector<std::string> &extra : {std::vector<std::string>{"--ticks", "5"},
                                                  {"--every", "2"},
                                                  {"--at", "3:ligar"},
                                                  {"--chart-out", "x.csv"}}) {
        SCOPED_TRACE(extra[0]);
        const SimResult result = runSim(withSeparator(extra));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // Each tick-run option is refused with status 2, and the message names that option.
        EXPECT_NE(result.err.find("--analise não se combina com " + extra[0]), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace vadorim::testing
