// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-sim --curva: the design curve asked for the given inputs and mode,
// one CSV row L,h_dia_N,atende per spacing.
#pragma once

#include <cstdio>
#include <string>

#include "analysis/DesignCurve.h"

namespace vadorim {

class CsvOutput;
struct CurveOption;
struct SimOptions;

// The spacings of --curva read as the inputs are, with `decimalSeparator`, and
// checked; throws OptionError naming --curva.
DesignCurveRange curveRange(const CurveOption &option, const std::string &decimalSeparator);

// Writes the header and one row per spacing, or nothing when the inputs fail
// at every spacing. A spacing with no answer has its h_dia_N and atende empty
// and its message on `notes`, naming it; so does a check-day that never
// comes, once. Returns true when every spacing has its answer.
bool writeCurveRows(CsvOutput &out, std::FILE *notes, const SimOptions &options, const DesignCurveRange &range,
                    const std::string &decimalSeparator);

}  // namespace vadorim
