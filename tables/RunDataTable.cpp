// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/RunDataTable.h"

#include "tables/AnalysisTable.h"
#include "csv/CsvOutput.h"
#include "chart/HeadHistory.h"
#include "tables/RunInputsTable.h"

namespace vadorim {

void writeHeadTable(CsvOutput &out, const HeadHistory &heads, std::string_view firstColumn)
{
    // The header names four columns, matching the four fields of each point's record below.
    for (std::string_view column : {firstColumn, std::string_view("ht"), std::string_view("h0"),
                                    std::string_view("irrigacoes")})
        out.plain(column);
    out.endRecord();
    // Points come from index 0, the start of the history; the irrigation count goes out as an
    // integer, the others as numbers.
    heads.forEachPoint(0, [&out](const HeadHistory::Point &point) {
        out.number(point.x);
        out.number(point.y);
        out.number(point.h0);
        out.integer(point.irrigations);
        out.endRecord();
    });
}

std::vector<TableWriter> runDataTables(const AnalysisInputs &inputs, const HeadHistory &heads,
                                       const std::optional<Equilibrium> &settled,
                                       const std::optional<SpacingLimit> &limit,
                                       const std::optional<ReferenceRunData> &reference,
                                       const std::optional<SteadySpacing> &steady)
{
    // The writers capture references only; nothing is written until writeTables calls them.
    std::vector<TableWriter> tables = {
        [&inputs](CsvOutput &out) { writeInputsTable(out, inputs); },
        [&heads](CsvOutput &out) { writeHeadTable(out, heads); },
        [&inputs, &settled, &limit, &steady](CsvOutput &out) {
            // Convention and steady-state rows belong to this one writer, so no empty line
            // separates them from the analysis rows.
            writeAnalysisTable(out, settled, limit);
            writeConventionRows(out, inputs.conventions);
            // Without the steady state no steady or discharge rows appear; with it, a missing
            // steady result or equilibrium gives empty values.
            if (inputs.withSteadyState) {
                writeSteadySpacingRows(out, steady);
                writeDischargeRow(out, settled);
            }
        },
    };
    // Reference tables come last, giving five tables in all; without a reference there are three.
    if (reference) {
        tables.push_back([&reference](CsvOutput &out) { writeInputsTable(out, reference->inputs, "referencia_entrada"); });
        tables.push_back([&reference](CsvOutput &out) { writeHeadTable(out, reference->heads, "referencia_dias"); });
    }
    return tables;
}

void writeRunData(CsvOutput &out, const AnalysisInputs &inputs, const HeadHistory &heads,
                  const std::optional<Equilibrium> &settled, const std::optional<SpacingLimit> &limit,
                  const std::optional<ReferenceRunData> &reference, const std::optional<SteadySpacing> &steady)
{
    writeTables(out, runDataTables(inputs, heads, settled, limit, reference, steady));
}

}  // namespace vadorim
