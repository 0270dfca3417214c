// SPDX-License-Identifier: GPL-3.0-or-later
// Several tables in one CSV file: each opens with its header row, and one
// empty line stands between two, so a spreadsheet shows them one under the
// other and a script splits the file at its empty lines.
#pragma once

#include <functional>
#include <vector>

namespace vadorim {

class CsvOutput;

// Writes one table, its header row first.
using TableWriter = std::function<void(CsvOutput &out)>;

// The tables in the order given, one empty line between two.
void writeTables(CsvOutput &out, const std::vector<TableWriter> &tables);

}  // namespace vadorim
