// SPDX-License-Identifier: GPL-3.0-or-later
// The words every front end gives the textbook conventions and the two
// figures a manual sets beside the transient answer (Hooghoudt's steady-state
// spacing and the largest drain discharge): written once here, for the
// window's panel, the handout's caption and the page. Figures are rounded by
// panelFigureText, as the panel's others are.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/AnalysisReport.h"
#include "session/HandoutText.h"
#include "model/ModelConventions.h"
#include "analysis/SteadySpacing.h"
#include "text/TranslatableText.h"

namespace vadorim {

// The choices as a front end lists them, in the enums' order, each named
// after its formula and its source.
inline constexpr std::array<const char *, kMeanFlowDepthNames.size()> kMeanFlowDepthChoices{
    QT_TRANSLATE_NOOP("ModelDialog", "D + (h0 + ht)/2: modelo original"),
    QT_TRANSLATE_NOOP("ModelDialog", "D + (h0 + ht)/4: notas de curso brasileiras"),
    QT_TRANSLATE_NOOP("ModelDialog", "D + h0/2: USBR Drainage Manual"),
    QT_TRANSLATE_NOOP("ModelDialog", "D: ILRI, Publicação 16"),
};
inline constexpr std::array<const char *, kHeadDecayNames.size()> kHeadDecayChoices{
    QT_TRANSLATE_NOOP("ModelDialog", "1,16·e^(−αt): modelo original"),
    QT_TRANSLATE_NOOP("ModelDialog", "Série completa de Dumm (USBR): começa em h0"),
};

// A drain radius as the user types it for the equivalent depth: a number
// above 0, read as the inputs are read; none otherwise, and then
// kDrainRadiusRefused says why, with the separator for %1.
std::optional<double> typedDrainRadius(const std::string &text, const std::string &decimalSeparator);
inline constexpr const char *kDrainRadiusRefused =
    QT_TRANSLATE_NOOP("ModelDialog", "O raio do dreno r0 deve ser um número maior que 0, com %1 como separador decimal.");

// The lines the equilibrium panel adds under its answer: the model in force
// when it is not the original (modelLine), then, when the inputs ask for
// them, Hooghoudt's spacing (or why there is none) and the largest discharge
// of the settled cycle. None at the defaults.
std::vector<std::string> textbookNotes(const AnalysisReport &report, const Translator &translate);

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
