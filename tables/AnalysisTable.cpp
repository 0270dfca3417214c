// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/AnalysisTable.h"

#include <charconv>
#include <string>
#include <string_view>

#include "csv/CsvOutput.h"
#include "model/DoubleChars.h"

namespace vadorim {

namespace {

// Every row has exactly two fields, the name and a value, so a value with no answer still writes
// an empty second field and the table stays rectangular.
void headRow(CsvOutput &out, const char *name, std::optional<double> value)
{
    out.plain(name);
    if (value)
        out.number(*value);
    else
        out.plain("");
    out.endRecord();
}

void textRow(CsvOutput &out, const char *name, std::string_view value)
{
    out.plain(name);
    out.plain(value);
    out.endRecord();
}

// Rounds to two decimals in fixed notation, so 33.4912 gives "33.49"; the string ends where
// doubleToChars stopped writing.
std::string twoDecimals(double metres)
{
    char digits[48];
    const auto result = doubleToChars(digits, digits + sizeof digits, metres, std::chars_format::fixed, 2);
    return std::string(digits, result.ptr);
}

// Same two-field shape as headRow, but the spacing goes through twoDecimals, whose text always
// uses "." and is passed to shownNumber marked as such.
void spacingRow(CsvOutput &out, const char *name, std::optional<double> spacing)
{
    out.plain(name);
    if (spacing)
        out.shownNumber(twoDecimals(*spacing), ".");  // the dialect's decimal mark
    else
        out.plain("");
    out.endRecord();
}

}  // namespace

void writeConventionRows(CsvOutput &out, const ModelConventions &conventions)
{
    // The original model adds no rows, so an export under it keeps the header and seven rows
    // exactly.
    if (conventions.isOriginal())
        return;
    textRow(out, "profundidade_media", nameOf(conventions.meanFlowDepth).key);
    out.plain("raio_dreno");
    // With no drain radius the equivalent depth is D as typed, so raio_dreno is left empty.
    if (conventions.drainRadius)
        out.shownNumber(typedLengthText(*conventions.drainRadius), ".");
    else
        out.plain("");
    out.endRecord();
    textRow(out, "rebaixamento", nameOf(conventions.decay).key);
}

void writeSteadySpacingRows(CsvOutput &out, const std::optional<SteadySpacing> &steady)
{
    // A spacing is written only for the Found outcome; any other outcome or no result at all
    // empties L_hooghoudt, while r0_hooghoudt is filled whenever a result exists.
    const bool found = steady && steady->outcome == SteadySpacing::Outcome::Found;
    spacingRow(out, "L_hooghoudt", found ? steady->spacing : std::nullopt);
    out.plain("r0_hooghoudt");
    if (steady)
        out.shownNumber(typedLengthText(steady->drainRadius), ".");
    else
        out.plain("");
    out.endRecord();
}

void writeDischargeRow(CsvOutput &out, const std::optional<Equilibrium> &settled)
{
    headRow(out, "descarga_max", settled ? settled->maxDischarge : std::nullopt);
}

void writeAnalysisTable(CsvOutput &out, const std::optional<Equilibrium> &settled,
                        const std::optional<SpacingLimit> &limit)
{
    textRow(out, "grandeza", "valor");
    headRow(out, "h0_equilibrio", settled ? std::optional(settled->h0) : std::nullopt);
    headRow(out, "h_antes_irrigacao", settled ? settled->hBefore : std::nullopt);
    headRow(out, "h_dia_N", settled ? settled->hCheckDay : std::nullopt);
    headRow(out, "raizes", settled ? std::optional(settled->rootZone) : std::nullopt);
    // Empty both when nothing settled and when settled has no meets answer.
    textRow(out, "atende", settled && settled->meets ? (*settled->meets ? "sim" : "nao") : "");
    // A whole count, written by std::to_string, so no decimal mark applies.
    textRow(out, "ciclos_ate_1mm",
            settled && settled->cyclesTo1mm ? std::to_string(*settled->cyclesTo1mm) : std::string());
    spacingRow(out, "L_maximo", limit ? limit->spacing : std::nullopt);
}

}  // namespace vadorim
