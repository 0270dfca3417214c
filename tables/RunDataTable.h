// SPDX-License-Identifier: GPL-3.0-or-later
// The window's data export as CSV: the head over time as the chart holds it,
// then, after one blank line, the equilibrium panel's answer.
#pragma once

#include <optional>

#include "Analysis.h"

class HeadHistory;

namespace vadorim {

class CsvOutput;

// The header dias,ht,h0,irrigacoes and one row per point the history keeps
// (every tick of a short run; the first, lowest, highest and last of each
// stretch of a long one), in the order of the days: the day of the run, the
// mid-spacing head (m), the head at the start of that fall (m) and the
// irrigations counted so far, all as the model held them after that tick.
void writeHeadTable(CsvOutput &out, const HeadHistory &heads);

// The head table, a blank line, and the analysis table (writeAnalysisTable).
void writeRunData(CsvOutput &out, const HeadHistory &heads, const std::optional<Equilibrium> &settled,
                  const std::optional<SpacingLimit> &limit);

}  // namespace vadorim
