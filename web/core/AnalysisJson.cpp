// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/AnalysisJson.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "analysis/AnalysisMessages.h"
#include "model/DefaultInputs.h"
#include "session/EngineAnalysis.h"
#include "session/HandoutText.h"
#include "model/InputTable.h"
#include "web/core/JsonText.h"

namespace vadorim::web {

namespace {

// Used for the four equilibrium figures: a head of 1.2346 m with the separator "," is written
// "1,235".
constexpr int kHeadDecimals = 3;     // millimetres, the precision of the equilibrium
// Used only for "spacingText": a spacing of 23.456 m with "." becomes "23.46".
constexpr int kSpacingDecimals = 2;  // centimetres, as the finder rounds it

// Writes the keys that inputsIn reads back, under the same names, so a change here needs the same
// change there. The conventions go out as the keys of nameOf, the names that meanFlowDepthNamed
// and headDecayNamed look up again.
void writeInputs(JsonText &json, const AnalysisInputs &inputs)
{
    json.beginObject();
    // Every text is written in order and none is skipped, because inputsIn refuses an array whose
    // length differs from that of inputs.texts.
    json.key("texts").beginArray();
    for (const std::string &text : inputs.texts)
        json.string(text);
    json.endArray();
    json.key("rain").boolean(inputs.rain);
    json.key("decimalSeparator").string(inputs.decimalSeparator);
    const ModelConventions &conventions = inputs.conventions;
    json.key("conventions").beginObject();
    json.key("meanFlowDepth").string(std::string(nameOf(conventions.meanFlowDepth).key));
    json.key("drainRadius").number(conventions.drainRadius);
    json.key("decay").string(std::string(nameOf(conventions.decay).key));
    json.endObject();
    json.key("withSteadyState").boolean(inputs.withSteadyState);
    json.endObject();
}

// A missing value becomes null rather than a text. A present one is rounded to kHeadDecimals in
// the inputs' notation.
void writeFigure(JsonText &json, const std::optional<double> &value, const std::string &separator)
{
    if (value)
        json.string(panelFigure(*value, kHeadDecimals, separator));
    else
        json.null();
}

// Each head goes out twice. The full number is read back by equilibriumIn, so the report survives
// the trip, and the text under "figures" is in the inputs' separator and is ignored by the reader.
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
    // Null stands for no verdict; equilibriumIn then leaves meets unset instead of reading false.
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
    json.key("maxDischarge").number(found.maxDischarge);
    json.key("depthBelowDrains").number(found.depthBelowDrains);
    // The figures are made from the same fields written just above, so the text and the number
    // never disagree.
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

// An absent failure is written as null. "message" is the worded text from what(); failureIn
// rebuilds the error from kind, input, text and values and never reads it.
void writeFailure(JsonText &json, const std::optional<AnalysisError> &failure)
{
    if (!failure) {
        json.null();
        return;
    }
    json.beginObject();
    // Any kind other than Input is written as "notConverged"; failureIn maps these two names back
    // and refuses any other.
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

// The same names are written here and matched by spacingIn, so renaming one changes what both
// sides expect. The trailing return covers a value outside the four cases.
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

// Shared by writeSteady and steadyIn, as outcomeName is. Here "none" is a real outcome, not a
// missing member.
const char *steadyOutcomeName(SteadySpacing::Outcome outcome)
{
    switch (outcome) {
    case SteadySpacing::Outcome::Found: return "found";
    case SteadySpacing::Outcome::LargestMeets: return "largestMeets";
    case SteadySpacing::Outcome::SmallestFails: return "smallestFails";
    case SteadySpacing::Outcome::None: return "none";
    }
    return "none";
}

// An absent result is written as null, and steadyIn turns that null back into nullopt.
void writeSteady(JsonText &json, const std::optional<SteadySpacing> &steady)
{
    if (!steady) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("outcome").string(steadyOutcomeName(steady->outcome));
    json.key("spacing").number(steady->spacing);
    json.key("drainRadius").number(steady->drainRadius);
    json.key("equivalentDepth").number(steady->equivalentDepth);
    json.key("why");
    if (steady->why)
        writeMessage(json, *steady->why);
    else
        json.null();
    json.endObject();
}

// None maps to "none", but writeCurveNote writes null for that kind instead, and
// readDesignCurveNoteJson accepts only the other four names.
const char *noteKindName(DesignCurveNote::Kind kind)
{
    switch (kind) {
    case DesignCurveNote::Kind::Failure: return "failure";
    case DesignCurveNote::Kind::NoPoint: return "noPoint";
    case DesignCurveNote::Kind::SomePoints: return "somePoints";
    case DesignCurveNote::Kind::CheckDayNeverComes: return "checkDayNeverComes";
    case DesignCurveNote::Kind::None: break;
    }
    return "none";
}

// The note as designCurveNoteOf makes it, for the page's session to word
// (readDesignCurveNoteJson); null when there is nothing to say.
void writeCurveNote(JsonText &json, const DesignCurveReport &report)
{
    // The note is derived from the report here, so the page gets the kind and counts that
    // designCurveNoteOf gives the window. A None note becomes a plain null.
    const DesignCurveNote note = designCurveNoteOf(report);
    if (note.kind == DesignCurveNote::Kind::None) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("kind").string(noteKindName(note.kind));
    json.key("failed").integer(note.failed);
    json.key("points").integer(note.points);
    json.key("failure");
    writeFailure(json, note.failure);
    json.key("message");
    if (note.message)
        writeMessage(json, *note.message);
    else
        json.null();
    json.endObject();
}

// ---- Reading an answer back ---------------------------------------------

using Json = nlohmann::json;

// A number the writer wrote, or NaN where it wrote null for one that was not finite.
double numberIn(const Json &value)
{
    // Unlike optionalNumberIn, a null still yields a value. get<double> throws for a string or any
    // other non-number, and the callers' catch turns that into no report.
    return value.is_null() ? std::numeric_limits<double>::quiet_NaN() : value.get<double>();
}

// For members where null means no value at all, such as hBefore or a spacing the finder did not
// give.
std::optional<double> optionalNumberIn(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    return value.get<double>();
}

// Rebuilds the AnalysisError that writeFailure wrote. An input name that inputNamed does not know,
// or a kind other than the two written, throws std::invalid_argument. The callers catch it as they
// catch a missing member.
std::optional<AnalysisError> failureIn(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    Message message{value.at("text").get<std::string>(), value.at("values").get<std::vector<std::string>>()};
    const Json &input = value.at("input");
    std::optional<FormControls::Input> named;
    if (!input.is_null()) {
        named = inputNamed(input.get<std::string>());
        if (!named)
            throw std::invalid_argument("an input of no name");
    }
    const std::string kind = value.at("kind").get<std::string>();
    if (kind != "input" && kind != "notConverged")
        throw std::invalid_argument("a failure of no kind");
    return AnalysisError(kind == "input" ? AnalysisError::Kind::Input : AnalysisError::Kind::NotConverged,
                         std::move(message), named);
}

// Mirrors writeInputs. The array must hold exactly as many entries as inputs.texts; a longer or
// shorter one throws rather than leaving some texts at their defaults.
AnalysisInputs inputsIn(const Json &value)
{
    AnalysisInputs inputs;
    const Json &texts = value.at("texts");
    if (!texts.is_array() || texts.size() != inputs.texts.size())
        throw std::invalid_argument("not the eight texts");
    for (std::size_t k = 0; k < inputs.texts.size(); ++k)
        inputs.texts[k] = texts[k].get<std::string>();
    inputs.rain = value.at("rain").get<bool>();
    inputs.decimalSeparator = value.at("decimalSeparator").get<std::string>();
    const Json &conventions = value.at("conventions");
    // Both conventions are looked up by the names nameOf wrote; an unknown name throws after both
    // lookups are tried.
    const auto meanFlowDepth = meanFlowDepthNamed(conventions.at("meanFlowDepth").get<std::string>());
    const auto decay = headDecayNamed(conventions.at("decay").get<std::string>());
    if (!meanFlowDepth || !decay)
        throw std::invalid_argument("a convention of no name");
    inputs.conventions.meanFlowDepth = *meanFlowDepth;
    inputs.conventions.drainRadius = optionalNumberIn(conventions.at("drainRadius"));
    inputs.conventions.decay = *decay;
    inputs.withSteadyState = value.at("withSteadyState").get<bool>();
    return inputs;
}

// Mirrors writeEquilibrium but skips "figures", which are only derived text. Members written as
// null either stay unset (meets, cyclesTo1mm) or become nullopt through optionalNumberIn.
Equilibrium equilibriumIn(const Json &value)
{
    Equilibrium found;
    found.rain = value.at("rain").get<bool>();
    found.h0 = numberIn(value.at("h0"));
    found.hBefore = optionalNumberIn(value.at("hBefore"));
    found.hCheckDay = optionalNumberIn(value.at("hCheckDay"));
    found.rootZone = numberIn(value.at("rootZone"));
    found.soilSurface = numberIn(value.at("soilSurface"));
    found.waterlogged = value.at("waterlogged").get<bool>();
    if (!value.at("meets").is_null())
        found.meets = value.at("meets").get<bool>();
    if (!value.at("cyclesTo1mm").is_null())
        found.cyclesTo1mm = value.at("cyclesTo1mm").get<std::int32_t>();
    found.cycles = value.at("cycles").get<std::int32_t>();
    found.ticks = value.at("ticks").get<std::int64_t>();
    found.maxDischarge = optionalNumberIn(value.at("maxDischarge"));
    found.depthBelowDrains = numberIn(value.at("depthBelowDrains"));
    return found;
}

// A null message is no message; any other value must carry both "text" and "values", or at()
// throws.
std::optional<Message> messageIn(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    return Message{value.at("text").get<std::string>(), value.at("values").get<std::vector<std::string>>()};
}

// The outcome is found by comparing the text with steadyOutcomeName of each entry in kOutcomes, so
// the names have a single source. An outcome left out of kOutcomes could never be read back.
std::optional<SteadySpacing> steadyIn(const Json &value)
{
    static constexpr SteadySpacing::Outcome kOutcomes[] = {
        SteadySpacing::Outcome::Found, SteadySpacing::Outcome::LargestMeets, SteadySpacing::Outcome::SmallestFails,
        SteadySpacing::Outcome::None};
    if (value.is_null())
        return std::nullopt;
    SteadySpacing steady;
    const std::string outcome = value.at("outcome").get<std::string>();
    const auto named = std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                                    [&outcome](SteadySpacing::Outcome o) { return outcome == steadyOutcomeName(o); });
    if (named == std::end(kOutcomes))
        throw std::invalid_argument("an outcome of no name");
    steady.outcome = *named;
    steady.spacing = optionalNumberIn(value.at("spacing"));
    steady.drainRadius = numberIn(value.at("drainRadius"));
    steady.equivalentDepth = optionalNumberIn(value.at("equivalentDepth"));
    steady.why = messageIn(value.at("why"));
    return steady;
}

// Reads back only the outcome and the spacing. "spacingText" is panel text and is not read.
SpacingLimit spacingIn(const Json &value)
{
    static constexpr SpacingLimit::Outcome kOutcomes[] = {
        SpacingLimit::Outcome::Found, SpacingLimit::Outcome::LargestMeets, SpacingLimit::Outcome::SmallestFails,
        SpacingLimit::Outcome::CheckDayNeverComes};
    SpacingLimit limit;
    const std::string outcome = value.at("outcome").get<std::string>();
    const auto named = std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                                    [&outcome](SpacingLimit::Outcome o) { return outcome == outcomeName(o); });
    if (named == std::end(kOutcomes))
        throw std::invalid_argument("an outcome of no name");
    limit.outcome = *named;
    limit.spacing = optionalNumberIn(value.at("spacing"));
    return limit;
}

}  // namespace

// Parses the whole curve but reads only its "note". A null note gives a default-constructed
// DesignCurveNote. A parse error, a missing member or a wrong type throws an exception that is
// caught below. An unknown kind, "none" included, gives nullopt.
std::optional<DesignCurveNote> readDesignCurveNoteJson(const std::string &curveJson)
{
    try {
        const Json curve = Json::parse(curveJson);
        const Json &value = curve.at("note");
        DesignCurveNote note;
        if (value.is_null())
            return note;
        const std::string kind = value.at("kind").get<std::string>();
        constexpr DesignCurveNote::Kind kKinds[] = {
            DesignCurveNote::Kind::Failure, DesignCurveNote::Kind::NoPoint, DesignCurveNote::Kind::SomePoints,
            DesignCurveNote::Kind::CheckDayNeverComes};
        const auto named = std::find_if(std::begin(kKinds), std::end(kKinds),
                                        [&kind](DesignCurveNote::Kind k) { return kind == noteKindName(k); });
        if (named == std::end(kKinds))
            return std::nullopt;
        note.kind = *named;
        note.failed = value.at("failed").get<std::int64_t>();
        note.points = value.at("points").get<std::int64_t>();
        note.failure = failureIn(value.at("failure"));
        if (const Json &message = value.at("message"); !message.is_null())
            note.message = Message{message.at("text").get<std::string>(),
                                   message.at("values").get<std::vector<std::string>>()};
        return note;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::string panelFigure(double value, int decimals, const std::string &decimalSeparator)
{
    return panelFigureText(value, decimals, decimalSeparator);
}

// Each failure key follows its result, and readAnalysisReportJson looks the keys up by name, so
// their order matters only to the text. Every figure uses the separator the inputs were typed
// with.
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
    json.key("steady");
    writeSteady(json, report.steady);
    json.key("steadyFailure");
    writeFailure(json, report.steadyFailure);
    json.endObject();
    return json.take();
}

std::string analysisInputsJson(const AnalysisInputs &inputs)
{
    JsonText json;
    writeInputs(json, inputs);
    return json.take();
}

std::string analysisJson(const AnalysisInputs &inputs)
{
    // A Worker's computation is never cancelled from inside: the page ends
    // the worker instead when the answer is no longer wanted.
    return analysisReportJson(analyseWithEngine(inputs, {}));
}

std::optional<AnalysisReport> readAnalysisReportJson(const std::string &json)
{
    // Parsed as the scenario files are (a string, no callback, no exception),
    // so the module carries one copy of the JSON reader.
    const Json answer = Json::parse(json, nullptr, false);
    // With exceptions turned off, a text that does not parse yields a discarded value instead of
    // throwing.
    if (answer.is_discarded())
        return std::nullopt;
    // at() on a missing member, get() on a wrong type and the readers' invalid_argument all derive
    // from std::exception, so all of them land in the catch below.
    try {
        AnalysisReport report;
        report.inputs = inputsIn(answer.at("inputs"));
        // Each result and its failure are read independently; the reader does not require exactly
        // one of the two to be present.
        if (!answer.at("equilibrium").is_null())
            report.equilibrium = equilibriumIn(answer.at("equilibrium"));
        report.equilibriumFailure = failureIn(answer.at("equilibriumFailure"));
        if (!answer.at("spacing").is_null())
            report.spacing = spacingIn(answer.at("spacing"));
        report.spacingFailure = failureIn(answer.at("spacingFailure"));
        report.steady = steadyIn(answer.at("steady"));
        report.steadyFailure = failureIn(answer.at("steadyFailure"));
        return report;
    } catch (const std::exception &) {
        // Not an answer: a member missing or of another type.
        return std::nullopt;
    }
}

// No request gives the JSON literal null, which is still a whole JSON text.
std::string designCurveRequestJson(const std::optional<DesignCurveRequest> &request)
{
    if (!request)
        return "null";
    JsonText json;
    json.beginObject();
    json.key("inputs");
    writeInputs(json, request->inputs);
    json.key("first").number(request->range.first);
    json.key("last").number(request->range.last);
    json.key("count").integer(request->range.count);
    json.endObject();
    return json.take();
}

// The report is filled first so that writeCurveNote can derive the note from the same curve or
// failure. Only an AnalysisError becomes the failure; any other exception leaves this function.
std::string designCurveJson(const AnalysisInputs &inputs, const DesignCurveRange &range)
{
    DesignCurveReport report;
    report.inputs = DesignCurveRequest{inputs, range};
    try {
        // One thread: a Web Worker computes it, and the page ends the worker
        // when the curve is no longer wanted.
        report.curve = findDesignCurveWithin(inputs, range, AnalysisLimits{}, {}, 1);
    } catch (const AnalysisError &failure) {
        report.failure = failure;
    }

    JsonText json;
    json.beginObject();
    json.key("inputs");
    writeInputs(json, inputs);
    json.key("range").beginObject();
    json.key("first").number(range.first);
    json.key("last").number(range.last);
    json.key("count").integer(range.count);
    json.endObject();
    json.key("failure");
    writeFailure(json, report.failure);
    json.key("rain").boolean(inputs.rain);
    json.key("rootZone");
    if (report.curve)
        json.number(report.curve->rootZone);
    else
        json.null();
    // The highest head drawn but the dot at L: the root-zone line and the curve's.
    json.key("top");
    // Starts from the root-zone line and raises the value to each point's head; a point with no
    // head uses value_or(top) and so changes nothing. For example, a root zone of 0.50 with heads
    // 0.62, none and 0.41 gives 0.62.
    if (report.curve) {
        double top = report.curve->rootZone;
        for (const DesignCurvePoint &point : report.curve->points)
            top = std::max(top, point.hCheckDay.value_or(top));
        json.number(top);
    } else {
        json.null();
    }
    json.key("points").beginArray();
    if (report.curve) {
        for (const DesignCurvePoint &point : report.curve->points) {
            json.beginObject();
            json.key("spacing").number(point.spacing);
            json.key("hCheckDay").number(point.hCheckDay);
            json.key("meets");
            if (point.meets)
                json.boolean(*point.meets);
            else
                json.null();
            json.key("failure");
            writeFailure(json, point.failure);
            json.endObject();
        }
    }
    json.endArray();
    json.key("note");
    writeCurveNote(json, report);
    json.endObject();
    return json.take();
}

// One row per entry of kInputs, in that order. Of all the members, only the default text depends
// on decimalSeparator.
std::string inputTableJson(const std::string &decimalSeparator)
{
    JsonText json;
    json.beginArray();
    for (const InputInfo &info : kInputs) {
        json.beginObject();
        json.key("name").string(info.name);
        json.key("defaultText").string(defaultInputText(info.input, decimalSeparator));
        json.key("unit").string(info.unit);
        json.key("shortCaption").string(info.shortCaption);
        json.key("caption").string(info.caption);
        json.key("toolTip").string(info.toolTip);
        // Where the window shows the box, top to bottom.
        json.key("shownAt").integer(static_cast<std::int64_t>(
            std::find(kShownOrder.begin(), kShownOrder.end(), info.input) - kShownOrder.begin()));
        json.key("typical").beginObject();
        json.key("low").number(info.typical.low);
        // Exactly one of "high" and "highInput" is written, so a reader has to check which key is
        // present.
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

// The same two members that messageIn and the curve note's reader expect. The values go out as the
// strings they are, untouched by any separator.
void writeMessage(JsonText &json, const Message &message)
{
    json.beginObject();
    json.key("text").string(message.text);
    json.key("values").beginArray();
    for (const std::string &value : message.values)
        json.string(value);
    json.endArray();
    json.endObject();
}

}  // namespace vadorim::web
