// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvTables.h"

#include "CsvOutput.h"

namespace vadorim {

void writeTables(CsvOutput &out, const std::vector<TableWriter> &tables)
{
    bool first = true;
    for (const TableWriter &table : tables) {
        if (!first)
            out.endRecord();
        table(out);
        first = false;
    }
}

}  // namespace vadorim
