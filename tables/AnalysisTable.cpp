// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisTable.h"

#include <charconv>
#include <string>
#include <string_view>

#include "CsvOutput.h"
#include "DoubleChars.h"

namespace vadorim {

namespace {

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

std::string twoDecimals(double metres)
{
    char digits[48];
    const auto result = doubleToChars(digits, digits + sizeof digits, metres, std::chars_format::fixed, 2);
    return std::string(digits, result.ptr);
}

}  // namespace

void writeAnalysisTable(CsvOutput &out, const std::optional<Equilibrium> &settled,
                        const std::optional<SpacingLimit> &limit)
{
    textRow(out, "grandeza", "valor");
    headRow(out, "h0_equilibrio", settled ? std::optional(settled->h0) : std::nullopt);
    headRow(out, "h_antes_irrigacao", settled ? settled->hBefore : std::nullopt);
    headRow(out, "h_dia_N", settled ? settled->hCheckDay : std::nullopt);
    headRow(out, "raizes", settled ? std::optional(settled->rootZone) : std::nullopt);
    textRow(out, "atende", settled && settled->meets ? (*settled->meets ? "sim" : "nao") : "");
    textRow(out, "ciclos_ate_1mm",
            settled && settled->cyclesTo1mm ? std::to_string(*settled->cyclesTo1mm) : std::string());
    out.plain("L_maximo");
    if (limit && limit->spacing)
        out.shownNumber(twoDecimals(*limit->spacing), ".");  // the dialect's decimal mark
    else
        out.plain("");
    out.endRecord();
}

}  // namespace vadorim
