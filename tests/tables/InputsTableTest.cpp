// SPDX-License-Identifier: GPL-3.0-or-later
// The export's leading table of the inputs and the mode, in both dialects and
// from both decimal separators, whatever was typed; and several tables in one
// file, one empty line between two.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "csv/CsvOutput.h"
#include "tests/csv/CsvWritten.h"
#include "tables/CsvTables.h"
#include "model/DefaultInputs.h"
#include "tables/RunInputsTable.h"

namespace vadorim {
namespace {

using Input = FormControls::Input;

using testing::written;

// Fills every input, from 0 to kInputCount − 1, with its default text in the given separator, as a
// fresh form would hold.
AnalysisInputs defaults(const std::string &separator, bool rain = false)
{
    AnalysisInputs inputs;
    inputs.decimalSeparator = separator;
    inputs.rain = rain;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        inputs.texts[std::size_t(k)] = defaultInputText(Input(k), separator);
    return inputs;
}

TEST(InputsTable, ListsEveryInputWithItsUnitAndTheModeInTheDialectsSeparators)
{
    // Csv turns the comma defaults into points (K 0.5) and planilha turns point defaults into
    // commas (K 0,5); planilha output starts with the three bytes before its header, and the mode
    // row has an empty unit field.
    const struct {
        const char *label;
        CsvDialect dialect;
        AnalysisInputs inputs;
        std::string expected;
    } cases[] = {
        {"csv from a decimal comma", kCsv, defaults(","),
         "entrada,valor,unidade\nL,38,m\nK,0.5,m/dia\nR,10,mm\nmi,5,%\nTR,7,dias\nD,1,m\nP,1,m\nN,3,dias\n"
         "modo,irrigacao,\n"},
        {"planilha from a decimal point, rain", kPlanilha, defaults(".", true),
         "\xEF\xBB\xBF" "entrada;valor;unidade\nL;38;m\nK;0,5;m/dia\nR;10;mm\nmi;5;%\nTR;7;dias\nD;1;m\nP;1;m\n"
         "N;3;dias\nmodo;chuva;\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(written(c.dialect, [&c](CsvOutput &out) { writeInputsTable(out, c.inputs); }), c.expected);
    }
}

TEST(InputsTable, WritesANumberInTheDialectsNotationAndAnyOtherTextAsTyped)
{
    // Only K is retyped; each case gives the text typed and the row that must be written for it.
    const struct {
        const char *label;
        CsvDialect dialect;
        const char *separator;
        std::string typed;  // into K
        std::string row;    // K's row as written
    } cases[] = {
        {"spaces around a number left out", kCsv, ",", "  2,5  ", "K,2.5,m/dia"},
        {"an exponent and a sign", kPlanilha, ".", "-1.5E+2", "K;-1,5E+2;m/dia"},
        {"a separator of two bytes", kCsv, "\xD9\xAB", "0\xD9\xAB" "5", "K,0.5,m/dia"},
        {"the other separator: not a number", kCsv, ".", "0,5", "K,\"0,5\",m/dia"},
        {"the field separator inside", kPlanilha, ",", "1;5", "K;\"1;5\";m/dia"},
        {"a quote", kCsv, ",", "5\"", "K,\"5\"\"\",m/dia"},
        {"a line break", kCsv, ",", "0,5\n1", "K,\"0,5\n1\",m/dia"},
        {"a NUL", kCsv, ",", std::string("0\0" "5", 3), "K,0\\05,m/dia"},
        {"empty", kCsv, ",", "", "K,,m/dia"},
        {"spaces alone", kCsv, ",", "   ", "K,   ,m/dia"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        AnalysisInputs inputs = defaults(c.separator);
        inputs.texts[std::size_t(Input::K)] = c.typed;
        const std::string table = written(c.dialect, [&inputs](CsvOutput &out) { writeInputsTable(out, inputs); });
        // K's row is cut from between the L and R rows, whose default lines are known; with csv
        // the search starts after "\nL,38,m\n".
        const char field = c.dialect.fieldSeparator;
        const std::string before = std::string("\nL") + field + "38" + field + "m\n";
        const std::string after = std::string("\nR") + field + "10" + field + "mm\n";
        const std::size_t start = table.find(before);
        const std::size_t end = table.find(after);
        ASSERT_NE(start, std::string::npos) << table;
        ASSERT_NE(end, std::string::npos) << table;
        EXPECT_EQ(table.substr(start + before.size(), end - start - before.size()), c.row);
    }
}

TEST(CsvTables, StandOneEmptyLineApartWithNoneBeforeOrAfter)
{
    // table(name) gives a writer that writes one record of a single field, so each table is one
    // line.
    const auto table = [](const char *name) {
        return [name](CsvOutput &out) {
            out.plain(name);
            out.endRecord();
        };
    };
    // writeTables must put one empty line between two tables, none before the first or after the
    // last, and nothing for an empty list.
    const struct {
        const char *label;
        std::vector<TableWriter> tables;
        std::string expected;
    } cases[] = {
        {"none", {}, ""},
        {"one", {table("a")}, "a\n"},
        {"three", {table("a"), table("b"), table("c")}, "a\n\nb\n\nc\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(written(kCsv, [&c](CsvOutput &out) { writeTables(out, c.tables); }), c.expected);
    }
}

}  // namespace
}  // namespace vadorim
