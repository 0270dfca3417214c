// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the analysis and formats its answers: heads with 17 significant digits
// and a point, as the tick rows have them, the spacing with two decimals, and
// an empty value where a row does not apply.

#include "AnalysisReport.h"

#include <charconv>
#include <optional>

#include "Analysis.h"
#include "AnalysisMessages.h"
#include "CsvOutput.h"
#include "DefaultInputs.h"
#include "SimOptions.h"
#include "Wording.h"

namespace vadorim {

namespace {

// A message on standard error, in the language in use.
void note(std::FILE *notes, const Message &message)
{
    std::fprintf(notes, "vadorim-sim: %s\n", worded(message).toStdString().c_str());
}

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
    const auto result = std::to_chars(digits, digits + sizeof digits, metres, std::chars_format::fixed, 2);
    return std::string(digits, result.ptr);
}

}  // namespace

bool writeAnalysisReport(CsvOutput &out, std::FILE *notes, const SimOptions &options,
                         const std::string &decimalSeparator)
{
    AnalysisInputs inputs;
    inputs.rain = options.rain;
    inputs.decimalSeparator = decimalSeparator;
    for (std::size_t k = 0; k < inputs.texts.size(); ++k) {
        const auto input = static_cast<FormControls::Input>(k);
        inputs.texts[k] = options.inputs[k] ? *options.inputs[k] : defaultInputText(input, decimalSeparator);
    }

    Equilibrium settled;
    try {
        settled = findEquilibrium(inputs);
    } catch (const AnalysisError &failure) {
        note(notes, failure.message());
        return false;
    }
    std::optional<SpacingLimit> limit;
    std::optional<Message> limitFailure;
    try {
        limit = findLargestSpacing(inputs);
    } catch (const AnalysisError &failure) {
        limitFailure = failure.message();
    }

    textRow(out, "grandeza", "valor");
    headRow(out, "h0_equilibrio", settled.h0);
    headRow(out, "h_antes_irrigacao", settled.hBefore);
    headRow(out, "h_dia_N", settled.hCheckDay);
    headRow(out, "raizes", settled.rootZone);
    textRow(out, "atende", settled.meets ? (*settled.meets ? "sim" : "nao") : "");
    textRow(out, "ciclos_ate_1mm", settled.cyclesTo1mm ? std::to_string(*settled.cyclesTo1mm) : "");
    out.plain("L_maximo");
    if (limit && limit->spacing)
        out.shownNumber(twoDecimals(*limit->spacing), ".");  // the dialect's decimal mark
    else
        out.plain("");
    out.endRecord();
    out.flush();

    if (!settled.hCheckDay && !inputs.rain) {
        note(notes, checkDayNeverComes(inputs.texts[static_cast<std::size_t>(FormControls::Input::N)],
                                       inputs.texts[static_cast<std::size_t>(FormControls::Input::TR)]));
    }
    if (limit && limit->outcome == SpacingLimit::Outcome::LargestMeets)
        note(notes, largestSpacingMeets());
    if (limit && limit->outcome == SpacingLimit::Outcome::SmallestFails)
        note(notes, smallestSpacingFails());
    if (limitFailure) {
        note(notes, *limitFailure);
        return false;
    }
    return true;
}

}  // namespace vadorim
