// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis's answers as a small table of rows grandeza,valor, the same
// for vadorim-sim --analise and the window's data export.
#pragma once

#include <optional>

#include "analysis/Analysis.h"
#include "model/ModelConventions.h"
#include "analysis/SteadySpacing.h"

namespace vadorim {

class CsvOutput;

// The header and seven rows: h0_equilibrio, h_antes_irrigacao, h_dia_N,
// raizes, atende (sim/nao), ciclos_ate_1mm and L_maximo. Heads carry 17
// significant digits, the spacing two decimals (as the finder rounds it), both
// in the dialect's decimal mark; a value that does not apply, or has no
// answer, is left empty.
void writeAnalysisTable(CsvOutput &out, const std::optional<Equilibrium> &settled,
                        const std::optional<SpacingLimit> &limit);

// When a convention is not the original model's, three rows that name the
// model in force: profundidade_media (soma-2, soma-4, h0-2 or zero),
// raio_dreno (the drain radius of the equivalent depth, m; empty for D as
// typed) and rebaixamento (termo or serie). Nothing for the original model.
void writeConventionRows(CsvOutput &out, const ModelConventions &conventions);

// Hooghoudt's steady-state spacing: L_hooghoudt (m, two decimals, empty when
// there is none or even 100000 m meets it) and r0_hooghoudt, the drain radius
// its equivalent depth was worked out with (m).
void writeSteadySpacingRows(CsvOutput &out, const std::optional<SteadySpacing> &steady);

// descarga_max: the largest drain discharge over the settled cycle, mm/day,
// 17 significant digits; empty when there is none.
void writeDischargeRow(CsvOutput &out, const std::optional<Equilibrium> &settled);

}  // namespace vadorim
