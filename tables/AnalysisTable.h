// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis's answers as a small table of rows grandeza,valor, the same
// for vadorim-sim --analise and the window's data export.
#pragma once

#include <optional>

#include "Analysis.h"

namespace vadorim {

class CsvOutput;

// The header and seven rows: h0_equilibrio, h_antes_irrigacao, h_dia_N,
// raizes, atende (sim/nao), ciclos_ate_1mm and L_maximo. Heads carry 17
// significant digits, the spacing two decimals (as the finder rounds it), both
// in the dialect's decimal mark; a value that does not apply, or has no
// answer, is left empty.
void writeAnalysisTable(CsvOutput &out, const std::optional<Equilibrium> &settled,
                        const std::optional<SpacingLimit> &limit);

}  // namespace vadorim
