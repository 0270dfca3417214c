// SPDX-License-Identifier: GPL-3.0-or-later
// The words every front end gives the textbook conventions and the two
// figures a manual sets beside the transient answer (Hooghoudt's steady-state
// spacing and the largest drain discharge): written once here, for the
// window's panel, the handout's caption and the page. Figures are rounded by
// panelFigureText, as the panel's others are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "HandoutText.h"
#include "ModelConventions.h"
#include "SteadySpacing.h"

namespace vadorim {

// "Modelo: Deq = D + (h0 + ht)/4; d′ de Moody, r0 = 0,1 m; série de Dumm":
// the model in force, named after its formulas; none for the original model.
std::optional<std::string> modelLine(const ModelConventions &conventions, std::string_view decimalSeparator,
                                     const Translator &translate);

// "Regime permanente (Hooghoudt, r0 = 0,1 m): 32,00 m", or what it found
// instead, or why there is none.
std::string steadySpacingLine(const SteadySpacing &steady, std::string_view decimalSeparator,
                              const Translator &translate);

// "Descarga máxima: 1,74 mm/dia", or a dash when there is none.
std::string dischargeLine(std::optional<double> maxDischarge, std::string_view decimalSeparator,
                          const Translator &translate);

// A length as short as it reads back (0,1 rather than 0,10000000000000001),
// with the given separator: a drain radius as the user typed it.
std::string shortLengthText(double metres, std::string_view decimalSeparator);

}  // namespace vadorim
