// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the analysis for the design curve and writes it as rows L,h_dia_N,atende,
// with what has no row of its own said on the notes stream.

#include "sim/CurveRows.h"

#include "sim/AnalysisRows.h"

#include <algorithm>
#include <vector>

#include "analysis/AnalysisMessages.h"
#include "csv/CsvOutput.h"
#include "model/ModelError.h"
#include "sim/SimOptions.h"
#include "model/TickSteps.h"
#include "translations/Wording.h"

namespace vadorim {

namespace {

void note(std::FILE *notes, const std::string &text)
{
    std::fprintf(notes, "vadorim-sim: %s\n", text.c_str());
}

// Marked apart from the call that words it: lupdate takes a call named
// translate for one with the text itself inside, and would miss it there.
constexpr const char *kNotASpacing = QT_TRANSLATE_NOOP("vadorim-sim", "--curva: %1 não é um espaçamento válido");

double readSpacing(const std::string &text, const std::string &decimalSeparator)
{
    try {
        return readInputText(text, decimalSeparator);
    } catch (const ModelError &) {
        throw OptionError(fillMessage(translate("vadorim-sim", kNotASpacing).toStdString(), {"'" + text + "'"}));
    }
}

}  // namespace

DesignCurveRange curveRange(const CurveOption &option, const std::string &decimalSeparator)
{
    DesignCurveRange range;
    range.first = readSpacing(option.first, decimalSeparator);
    range.last = readSpacing(option.last, decimalSeparator);
    range.count = option.count;
    try {
        checkCurveRange(range);
    } catch (const AnalysisError &failure) {
        throw OptionError("--curva: " + worded(failure.message()).toStdString());
    }
    return range;
}

bool writeCurveRows(CsvOutput &out, std::FILE *notes, const SimOptions &options, const DesignCurveRange &range,
                    const std::string &decimalSeparator)
{
    const AnalysisInputs inputs = analysisInputsOf(options, decimalSeparator);

    DesignCurve curve;
    try {
        curve = findDesignCurve(inputs, range);
    } catch (const AnalysisError &failure) {
        note(notes, worded(failure.message()).toStdString());
        return false;
    }

    out.plain("L");
    out.plain("h_dia_N");
    out.plain("atende");
    out.endRecord();
    for (const DesignCurvePoint &point : curve.points) {
        out.number(point.spacing);
        if (point.hCheckDay)
            out.number(*point.hCheckDay);
        else
            out.plain("");
        out.plain(point.meets ? (*point.meets ? "sim" : "nao") : "");
        out.endRecord();
    }
    out.flush();

    bool everyAnswer = true;
    for (const DesignCurvePoint &point : curve.points) {
        if (point.failure) {
            note(notes, "L = " + spacingAsTyped(point.spacing, decimalSeparator) + " m: " +
                            worded(point.failure->message()).toStdString());
            everyAnswer = false;
        }
    }
    // The check-day comes or not whatever the spacing: said once.
    const bool checkDayNeverCame = std::any_of(curve.points.begin(), curve.points.end(), [](const auto &point) {
        return !point.failure && !point.hCheckDay;
    });
    if (checkDayNeverCame && !inputs.rain) {
        note(notes, worded(checkDayNeverComes(inputs.texts[static_cast<std::size_t>(FormControls::Input::N)],
                                              inputs.texts[static_cast<std::size_t>(FormControls::Input::TR)]))
                        .toStdString());
    }
    return everyAnswer;
}

}  // namespace vadorim
