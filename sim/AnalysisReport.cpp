// Asks the analysis and writes its answers as the shared analysis table, with
// what has no row of its own said on the notes stream.

#include "AnalysisReport.h"

#include <optional>

#include "Analysis.h"
#include "AnalysisMessages.h"
#include "AnalysisTable.h"
#include "CsvOutput.h"
#include "DefaultInputs.h"
#include "SimOptions.h"

namespace vadorim {

namespace {

void note(std::FILE *notes, std::string_view message)
{
    std::fprintf(notes, "vadorim-sim: %.*s\n", static_cast<int>(message.size()), message.data());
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
        note(notes, failure.what());
        return false;
    }
    std::optional<SpacingLimit> limit;
    std::string limitFailure;
    try {
        limit = findLargestSpacing(inputs);
    } catch (const AnalysisError &failure) {
        limitFailure = failure.what();
    }

    writeAnalysisTable(out, settled, limit);
    out.flush();

    if (!settled.hCheckDay && !inputs.rain) {
        note(notes, checkDayNeverComesMessage(inputs.texts[static_cast<std::size_t>(FormControls::Input::N)],
                                              inputs.texts[static_cast<std::size_t>(FormControls::Input::TR)]));
    }
    if (limit && limit->outcome == SpacingLimit::Outcome::LargestMeets)
        note(notes, kLargestSpacingMeetsMessage);
    if (limit && limit->outcome == SpacingLimit::Outcome::SmallestFails)
        note(notes, kSmallestSpacingFailsMessage);
    if (!limitFailure.empty()) {
        note(notes, limitFailure);
        return false;
    }
    return true;
}

}  // namespace vadorim
