// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisJson.h"

#include "DefaultInputs.h"
#include "EngineAnalysis.h"
#include "HandoutText.h"
#include "InputTable.h"
#include "JsonText.h"

namespace vadorim::web {

namespace {

constexpr int kHeadDecimals = 3;     // millimetres, the precision of the equilibrium
constexpr int kSpacingDecimals = 2;  // centimetres, as the finder rounds it

void writeInputs(JsonText &json, const AnalysisInputs &inputs)
{
    json.beginObject();
    json.key("texts").beginArray();
    for (const std::string &text : inputs.texts)
        json.string(text);
    json.endArray();
    json.key("rain").boolean(inputs.rain);
    json.key("decimalSeparator").string(inputs.decimalSeparator);
    json.endObject();
}

void writeFigure(JsonText &json, const std::optional<double> &value, const std::string &separator)
{
    if (value)
        json.string(panelFigure(*value, kHeadDecimals, separator));
    else
        json.null();
}

void writeEquilibrium(JsonText &json, const Equilibrium &found, const std::string &separator)
{
    json.beginObject();
    json.key("rain").boolean(found.rain);
    json.key("h0").number(found.h0);
    json.key("hBefore").number(found.hBefore);
    json.key("hCheckDay").number(found.hCheckDay);
    json.key("rootZone").number(found.rootZone);
    json.key("soilSurface").number(found.soilSurface);
    json.key("waterlogged").boolean(found.waterlogged);
    json.key("meets");
    if (found.meets)
        json.boolean(*found.meets);
    else
        json.null();
    json.key("cyclesTo1mm");
    if (found.cyclesTo1mm)
        json.integer(*found.cyclesTo1mm);
    else
        json.null();
    json.key("cycles").integer(found.cycles);
    json.key("ticks").integer(found.ticks);
    json.key("figures").beginObject();
    json.key("h0");
    writeFigure(json, found.h0, separator);
    json.key("hBefore");
    writeFigure(json, found.hBefore, separator);
    json.key("hCheckDay");
    writeFigure(json, found.hCheckDay, separator);
    json.key("rootZone");
    writeFigure(json, found.rootZone, separator);
    json.endObject();
    json.endObject();
}

void writeFailure(JsonText &json, const std::optional<AnalysisError> &failure)
{
    if (!failure) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("kind").string(failure->kind() == AnalysisError::Kind::Input ? "input" : "notConverged");
    json.key("input");
    if (failure->input())
        json.string(inputName(*failure->input()));
    else
        json.null();
    json.key("text").string(failure->message().text);
    json.key("values").beginArray();
    for (const std::string &value : failure->message().values)
        json.string(value);
    json.endArray();
    json.key("message").string(failure->what());
    json.endObject();
}

const char *outcomeName(SpacingLimit::Outcome outcome)
{
    switch (outcome) {
    case SpacingLimit::Outcome::Found: return "found";
    case SpacingLimit::Outcome::LargestMeets: return "largestMeets";
    case SpacingLimit::Outcome::SmallestFails: return "smallestFails";
    case SpacingLimit::Outcome::CheckDayNeverComes: return "checkDayNeverComes";
    }
    return "found";
}

void writeSpacing(JsonText &json, const SpacingLimit &limit, const std::string &separator)
{
    json.beginObject();
    json.key("outcome").string(outcomeName(limit.outcome));
    json.key("spacing").number(limit.spacing);
    json.key("spacingText");
    // Only a spacing found bounds anything; "Usar" stays greyed otherwise.
    if (limit.spacing && limit.outcome == SpacingLimit::Outcome::Found)
        json.string(panelFigure(*limit.spacing, kSpacingDecimals, separator));
    else
        json.null();
    json.endObject();
}

}  // namespace

std::string panelFigure(double value, int decimals, const std::string &decimalSeparator)
{
    return panelFigureText(value, decimals, decimalSeparator);
}

std::string analysisReportJson(const AnalysisReport &report)
{
    const std::string &separator = report.inputs.decimalSeparator;
    JsonText json;
    json.beginObject();
    json.key("inputs");
    writeInputs(json, report.inputs);
    json.key("equilibrium");
    if (report.equilibrium)
        writeEquilibrium(json, *report.equilibrium, separator);
    else
        json.null();
    json.key("equilibriumFailure");
    writeFailure(json, report.equilibriumFailure);
    json.key("spacing");
    if (report.spacing)
        writeSpacing(json, *report.spacing, separator);
    else
        json.null();
    json.key("spacingFailure");
    writeFailure(json, report.spacingFailure);
    json.endObject();
    return json.take();
}

std::string analysisJson(const AnalysisInputs &inputs)
{
    // A Worker's computation is never cancelled from inside: the page ends
    // the worker instead when the answer is no longer wanted.
    return analysisReportJson(analyseWithEngine(inputs, {}));
}

std::string inputTableJson(const std::string &decimalSeparator)
{
    JsonText json;
    json.beginArray();
    for (const InputInfo &info : kInputs) {
        json.beginObject();
        json.key("name").string(info.name);
        json.key("defaultText").string(defaultInputText(info.input, decimalSeparator));
        json.key("unit").string(info.unit);
        json.key("caption").string(info.caption);
        json.key("toolTip").string(info.toolTip);
        json.key("typical").beginObject();
        json.key("low").number(info.typical.low);
        if (info.typical.highInput)
            json.key("highInput").string(inputName(*info.typical.highInput));
        else
            json.key("high").number(info.typical.high);
        json.endObject();
        json.endObject();
    }
    json.endArray();
    return json.take();
}

}  // namespace vadorim::web
