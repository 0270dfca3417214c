// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-sim --analise: the analysis asked for the given inputs and mode, its
// answers written as CSV rows grandeza,valor.
#pragma once

#include <cstdio>
#include <string>

namespace vadorim {

class CsvOutput;
struct SimOptions;

// Writes the analysis table's seven rows and a last one, encharca (sim when the
// settled water table reaches the soil surface, else nao), or nothing when an
// input fails. L_maximo is empty when even the largest spacing meets the
// criterion. What has no row of its own (a failure, a check-day that never
// comes, a search with no boundary) is said on `notes`. Returns true when every
// answer was found.
bool writeAnalysisReport(CsvOutput &out, std::FILE *notes, const SimOptions &options,
                         const std::string &decimalSeparator);

}  // namespace vadorim
