// SPDX-License-Identifier: GPL-3.0-or-later
// The window's data export as CSV: the inputs and the mode, the head over
// time as the chart holds it, and the equilibrium panel's answer, as tables one
// after another (CsvTables.h); then, when a run is kept for comparison, its
// inputs and its head over time.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/SteadySpacing.h"
#include "tables/CsvTables.h"

class HeadHistory;

namespace vadorim {

class CsvOutput;

// The header dias,ht,h0,irrigacoes and one row per point the history keeps
// (every tick of a short run; the first, lowest, highest and last of each
// stretch of a long one), in the order of the days: the day of the run, the
// mid-spacing head (m), the head at the start of that fall (m) and the
// irrigations counted so far, all as the model held them after that tick.
// The first column's name may be given (a reference's table: referencia_dias).
void writeHeadTable(CsvOutput &out, const HeadHistory &heads, std::string_view firstColumn = "dias");

// A run kept for comparison, as the export writes it.
struct ReferenceRunData {
    AnalysisInputs inputs;
    const HeadHistory &heads;
};

// The export's tables in their order: the inputs table (writeInputsTable),
// the head table and the analysis table (writeAnalysisTable); with a
// reference, its inputs table and its head table, their first columns named
// referencia_entrada and referencia_dias. A table added to the export is added
// to this list. The writers refer to the arguments, which must outlive them.
// The analysis table is followed by the conventions' rows when one is not the
// original model's, and, when the inputs ask for the steady state, by
// Hooghoudt's spacing and the largest discharge (AnalysisTable.h).
std::vector<TableWriter> runDataTables(const AnalysisInputs &inputs, const HeadHistory &heads,
                                       const std::optional<Equilibrium> &settled,
                                       const std::optional<SpacingLimit> &limit,
                                       const std::optional<ReferenceRunData> &reference = std::nullopt,
                                       const std::optional<SteadySpacing> &steady = std::nullopt);

// The tables of runDataTables() written one after another.
void writeRunData(CsvOutput &out, const AnalysisInputs &inputs, const HeadHistory &heads,
                  const std::optional<Equilibrium> &settled, const std::optional<SpacingLimit> &limit,
                  const std::optional<ReferenceRunData> &reference = std::nullopt,
                  const std::optional<SteadySpacing> &steady = std::nullopt);

}  // namespace vadorim
