// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the analysis and writes its answers as the shared analysis table, with
// what has no row of its own said on the notes stream.

#include "sim/AnalysisRows.h"

#include <optional>

#include "analysis/Analysis.h"
#include "analysis/AnalysisMessages.h"
#include "tables/AnalysisTable.h"
#include "csv/CsvOutput.h"
#include "model/DefaultInputs.h"
#include "sim/SimOptions.h"
#include "analysis/SteadySpacing.h"
#include "translations/Wording.h"

namespace vadorim {

namespace {

// A message on standard error, in the language in use.
void note(std::FILE *notes, const Message &message)
{
    std::fprintf(notes, "vadorim-sim: %s\n", worded(message).toStdString().c_str());
}

}  // namespace

AnalysisInputs analysisInputsOf(const SimOptions &options, const std::string &decimalSeparator)
{
    AnalysisInputs inputs;
    inputs.rain = options.rain;
    inputs.decimalSeparator = decimalSeparator;
    inputs.conventions = options.conventions;
    inputs.withSteadyState = options.steadySpacing || options.discharge;
    for (std::size_t k = 0; k < inputs.texts.size(); ++k) {
        const auto input = static_cast<FormControls::Input>(k);
        inputs.texts[k] = options.inputs[k] ? *options.inputs[k] : defaultInputText(input, decimalSeparator);
    }
    return inputs;
}

bool writeAnalysisReport(CsvOutput &out, std::FILE *notes, const SimOptions &options,
                         const std::string &decimalSeparator)
{
    const AnalysisInputs inputs = analysisInputsOf(options, decimalSeparator);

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

    // Even 100000 m meeting the criterion bounds nothing: no spacing is the
    // largest, so its row is left empty and the note below says why.
    std::optional<SpacingLimit> shownLimit = limit;
    if (shownLimit && shownLimit->outcome == SpacingLimit::Outcome::LargestMeets)
        shownLimit->spacing.reset();
    writeAnalysisTable(out, settled, shownLimit);
    out.plain("encharca");
    out.plain(settled.waterlogged ? "sim" : "nao");
    out.endRecord();
    writeConventionRows(out, inputs.conventions);
    std::optional<SteadySpacing> steady;
    std::optional<Message> steadyFailure;
    if (options.steadySpacing) {
        try {
            steady = findSteadySpacing(inputs);
        } catch (const AnalysisError &failure) {
            steadyFailure = failure.message();
        }
        writeSteadySpacingRows(out, steady);
    }
    if (options.discharge)
        writeDischargeRow(out, settled);
    out.flush();

    if (!settled.hCheckDay && !inputs.rain) {
        note(notes, checkDayNeverComes(inputs.texts[static_cast<std::size_t>(FormControls::Input::N)],
                                       inputs.texts[static_cast<std::size_t>(FormControls::Input::TR)]));
    }
    if (limit && limit->outcome == SpacingLimit::Outcome::LargestMeets)
        note(notes, largestSpacingMeets());
    if (limit && limit->outcome == SpacingLimit::Outcome::SmallestFails)
        note(notes, smallestSpacingFails());
    if (steady && steady->why)
        note(notes, *steady->why);
    if (steady && steady->outcome == SteadySpacing::Outcome::LargestMeets)
        note(notes, largestSpacingMeets());
    if (steady && steady->outcome == SteadySpacing::Outcome::SmallestFails)
        note(notes, smallestSteadySpacingFails());
    if (limitFailure || steadyFailure) {
        note(notes, limitFailure ? *limitFailure : *steadyFailure);
        return false;
    }
    return true;
}

}  // namespace vadorim
