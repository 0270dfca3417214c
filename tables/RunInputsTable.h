// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of a run and its mode as a small table of rows
// entrada,valor,unidade: what the rest of an exported file was computed from.
// A run kept for comparison has its own, its first column named
// referencia_entrada.
#pragma once

#include <string_view>

#include "analysis/Analysis.h"

namespace vadorim {

class CsvOutput;

// The header, one row per input in the tick's order (L, K, R, mi, TR, D, P,
// N) with its unit, and the row modo (irrigacao or chuva, as scenario files
// write it). A text that reads as a number is written with the dialect's
// decimal mark, spaces around it left out; any other text as typed, a NUL
// written as \0.
void writeInputsTable(CsvOutput &out, const AnalysisInputs &inputs, std::string_view firstColumn = "entrada");

}  // namespace vadorim
