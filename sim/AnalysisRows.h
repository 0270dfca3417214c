// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-sim --analise: the analysis asked for the given inputs and mode, its
// answers written as CSV rows grandeza,valor.
#pragma once

#include <cstdio>
#include <string>

#include "analysis/Analysis.h"

namespace vadorim {

class CsvOutput;
struct SimOptions;

// What the analysis is asked: the inputs given on the command line, the others
// at the texts the window opens with, read with `decimalSeparator`.
AnalysisInputs analysisInputsOf(const SimOptions &options, const std::string &decimalSeparator);

// Writes the analysis table's seven rows and a last one, encharca (sim when the
// settled water table reaches the soil surface, else nao), or nothing when an
// input fails. L_maximo is empty when even the largest spacing meets the
// criterion. What has no row of its own (a failure, a check-day that never
// comes, a search with no boundary) is said on `notes`. Returns true when every
// answer was found.
bool writeAnalysisReport(CsvOutput &out, std::FILE *notes, const SimOptions &options,
                         const std::string &decimalSeparator);

}  // namespace vadorim
