// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunDataTable.h"

#include "AnalysisTable.h"
#include "CsvOutput.h"
#include "HeadHistory.h"
#include "RunInputsTable.h"

namespace vadorim {

void writeHeadTable(CsvOutput &out, const HeadHistory &heads)
{
    for (const char *column : {"dias", "ht", "h0", "irrigacoes"})
        out.plain(column);
    out.endRecord();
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
                                       const std::optional<SpacingLimit> &limit)
{
    return {
        [&inputs](CsvOutput &out) { writeInputsTable(out, inputs); },
        [&heads](CsvOutput &out) { writeHeadTable(out, heads); },
        [&settled, &limit](CsvOutput &out) { writeAnalysisTable(out, settled, limit); },
    };
}

void writeRunData(CsvOutput &out, const AnalysisInputs &inputs, const HeadHistory &heads,
                  const std::optional<Equilibrium> &settled, const std::optional<SpacingLimit> &limit)
{
    writeTables(out, runDataTables(inputs, heads, settled, limit));
}

}  // namespace vadorim
