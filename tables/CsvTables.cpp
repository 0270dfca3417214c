// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/CsvTables.h"

#include "csv/CsvOutput.h"

namespace vadorim {

void writeTables(CsvOutput &out, const std::vector<TableWriter> &tables)
{
    // An empty record goes before each table but the first, so the file neither starts nor ends
    // with one.
    bool first = true;
    for (const TableWriter &table : tables) {
        if (!first)
            out.endRecord();
        table(out);
        first = false;
    }
}

}  // namespace vadorim
