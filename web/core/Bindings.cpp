// SPDX-License-Identifier: GPL-3.0-or-later
// The page's module: WebSession and the free functions of the web API bound to
// JavaScript with embind (WebSession.h describes the API). Arrays go out as
// Float64Array views into the module's memory; what is not an array goes out
// as JSON text. Arguments the page gets wrong (an input number out of range,
// a time that is not a number, inputs that are not eight texts) are refused
// with false, an empty answer or a TypeError, never followed into memory.
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "web/core/AnalysisJson.h"
#include "web/core/PageFiles.h"
#include "web/core/WebSession.h"

namespace {

using emscripten::val;
using vadorim::web::WebSession;

// typed_memory_view shares the doubles' storage instead of copying them. The Float64Array
// therefore reads whatever that storage holds when the page uses it, and it means something only
// while the storage stays where it is.
val view(std::span<const double> values)
{
    return val(emscripten::typed_memory_view(values.size(), values.data()));
}

// The session reads the page's clock to keep each batch within its budget.
std::unique_ptr<WebSession> makeSession(std::string decimalSeparator)
{
    // emscripten_get_now gives the page's high-resolution clock in milliseconds.
    auto session = std::make_unique<WebSession>(std::move(decimalSeparator));
    session->setClock([] { return emscripten_get_now(); });
    return session;
}

[[noreturn]] void typeError(const char *message)
{
    // Builds a JavaScript TypeError and throws it into the page. Control never comes back, which
    // is why callers can use a value right after checking it.
    val::global("TypeError").new_(std::string(message)).throw_();
}

// A text member of `object`, refused with a TypeError naming `call` otherwise.
std::string textMember(const val &object, const char *name, const std::string &call)
{
    // A missing member reads as undefined and is refused the same way as a number or an object.
    const val member = object[name];
    if (!member.isString())
        typeError((call + ": " + name + " must be a string").c_str());
    return member.as<std::string>();
}

// The model's conventions as analysisInputs() gives them: the names
// vadorim-sim takes, and a radius in metres or null.
vadorim::ModelConventions conventionsOf(const val &conventions, const std::string &call)
{
    // Undefined or null conventions give the default-constructed ones. Otherwise both names are
    // required, and a name unknown to meanFlowDepthNamed or headDecayNamed is refused just like
    // one that is not a string.
    vadorim::ModelConventions chosen;
    if (conventions.isUndefined() || conventions.isNull())
        return chosen;
    const auto meanFlowDepth = vadorim::meanFlowDepthNamed(textMember(conventions, "meanFlowDepth", call));
    const auto decay = vadorim::headDecayNamed(textMember(conventions, "decay", call));
    if (!meanFlowDepth || !decay)
        typeError((call + ": a convention of no name").c_str());
    chosen.meanFlowDepth = *meanFlowDepth;
    chosen.decay = *decay;
    // drainRadius may be a number, null or absent; null and absent both leave the default radius.
    const val radius = conventions["drainRadius"];
    if (radius.isNumber())
        chosen.drainRadius = radius.as<double>();
    else if (!radius.isNull() && !radius.isUndefined())
        typeError((call + ": drainRadius must be a number or null").c_str());
    return chosen;
}

// The inputs as analysisInputs() gives them: {texts, rain, decimalSeparator,
// conventions, withSteadyState}; `call` names the call refused.
vadorim::AnalysisInputs inputsOf(const val &given, const std::string &call)
{
    vadorim::AnalysisInputs inputs;
    // In JavaScript, typeof null is "object", so null needs its own check.
    if (given.typeOf().as<std::string>() != "object" || given.isNull())
        typeError((call + ": inputs must be an object as analysisInputs() gives it").c_str());
    const val texts = given["texts"];
    // The length is checked before any element is read, so the loop below indexes only within
    // inputs.texts.size().
    if (!texts.isArray() || texts["length"].as<unsigned>() != inputs.texts.size())
        typeError((call + ": texts must be an array of the eight input texts").c_str());
    for (std::size_t k = 0; k < inputs.texts.size(); ++k) {
        const val text = texts[k];
        if (!text.isString())
            typeError((call + ": every input text must be a string").c_str());
        inputs.texts[k] = text.as<std::string>();
    }
    // isTrue holds only for the value true. A missing rain, or a truthy value that is not a
    // boolean, is taken as no rain.
    inputs.rain = given["rain"].isTrue();
    inputs.decimalSeparator = textMember(given, "decimalSeparator", call);
    inputs.conventions = conventionsOf(given["conventions"], call);
    inputs.withSteadyState = given["withSteadyState"].isTrue();
    return inputs;
}

// The worker's call: the inputs as analysisInputs() gives them.
std::string analyse(const val &inputs)
{
    // Inputs that the page gets wrong raise a TypeError before any analysis runs.
    return vadorim::web::analysisJson(inputsOf(inputs, "analyse"));
}

// The curve's worker's call: the request as designCurveRequest() gives it. A
// range the curve does not take comes back as the curve's failure.
std::string designCurve(const val &request)
{
    const vadorim::AnalysisInputs inputs = inputsOf(request["inputs"], "designCurve");
    // Non-numbers are not refused here. They become a count of 0 or a NaN end, which the curve
    // rejects as its own failure and returns in the JSON.
    const double count = request["count"].isNumber() ? request["count"].as<double>() : 0;
    const double first = request["first"].isNumber() ? request["first"].as<double>() : NAN;
    const double last = request["last"].isNumber() ? request["last"].as<double>() : NAN;
    // A count that is not a whole number of points in range is refused by the curve itself.
    const bool whole = std::isfinite(count) && std::floor(count) == count && std::fabs(count) <= 1e9;
    const vadorim::DesignCurveRange range{first, last, whole ? static_cast<std::int64_t>(count) : 0};
    return vadorim::web::designCurveJson(inputs, range);
}

// A worker's call: the request the page's session wrote (WebSession::
// analysisStep, curveStep), {"analyse": inputs} or {"designCurve": request},
// answered with the bytes of analyse() or designCurve().
std::string answerRequest(const std::string &bytes)
{
    // JSON.parse throws its own JavaScript SyntaxError for bytes that are not JSON.
    const val request = val::global("JSON").call<val>("parse", bytes);
    if (request.typeOf().as<std::string>() != "object" || request.isNull())
        typeError("answerRequest: a request must be an object");
    // analyse is tried first, so a request that carries both members is answered as an analysis.
    if (request.hasOwnProperty("analyse"))
        return analyse(request["analyse"]);
    if (request.hasOwnProperty("designCurve"))
        return designCurve(request["designCurve"]);
    // typeError does not return, so no string is needed after it.
    typeError("answerRequest: a request asks for \"analyse\" or \"designCurve\"");
}

// The page's words in its language: translate(context, text) of the page's own.
vadorim::Translator translatorOf(const val &translate, const std::string &call)
{
    // The page's function is kept by value inside the Translator, so it can still be called after
    // this function returns. A result that is not a string, such as undefined, falls back to the
    // untranslated text.
    if (translate.typeOf().as<std::string>() != "function")
        typeError((call + ": translate must be a function").c_str());
    return [translate](const char *context, const char *text) {
        const val worded = translate(std::string(context), std::string(text));
        return worded.isString() ? worded.as<std::string>() : std::string(text);
    };
}

// This wrapper and the ones below turn the page's translate function into a Translator, naming the
// call so that a TypeError says which call was refused.
std::string handoutCaption(const WebSession &session, const val &translate, int year, int month, int day)
{
    return session.handoutCaption(translatorOf(translate, "handoutCaption"), year, month, day);
}

std::string chooseModel(WebSession &session, const std::string &meanFlowDepth, bool equivalentDepth,
                        const std::string &drainRadius, const std::string &decay, bool withSteadyState,
                        const val &translate)
{
    return session.chooseModel(meanFlowDepth, equivalentDepth, drainRadius, decay, withSteadyState,
                               translatorOf(translate, "chooseModel"));
}

std::string plainFailure(const WebSession &session, const std::string &message, int input, const std::string &boxText,
                         const val &translate)
{
    return session.plainFailure(message, input, boxText, translatorOf(translate, "plainFailure"));
}

std::string panelWords(const WebSession &session, const val &translate)
{
    return session.panelWords(translatorOf(translate, "panelWords"));
}

std::string runSummary(const WebSession &session, const val &translate)
{
    return session.runSummary(translatorOf(translate, "runSummary"));
}

std::string curveNote(const WebSession &session, const std::string &curveBytes, const val &translate)
{
    return session.curveNote(curveBytes, translatorOf(translate, "curveNote"));
}

std::string referenceLine(const WebSession &session, const val &translate)
{
    return session.referenceLine(translatorOf(translate, "referenceLine"));
}

void showEquilibriumLevel(WebSession &session, const val &translate)
{
    session.showEquilibriumLevel(translatorOf(translate, "showEquilibriumLevel"));
}

}  // namespace

// Each quoted name is what the page calls. The free functions need no session; the methods further
// down belong to a WebSession.
EMSCRIPTEN_BINDINGS(vadorim)
{
    using namespace emscripten;

    function("analyse", &analyse);
    function("designCurve", &designCurve);
    function("answerRequest", &answerRequest);
    // function() binds only non-member pointers, so these are static members of WebSession and can
    // be called before any session exists.
    function("version", &WebSession::version);
    function("speeds", &WebSession::speeds);
    function("chartStyle", &WebSession::chartStyle);
    function("controlWords", &WebSession::controlWords);
    function("speedText", &WebSession::speedText);
    function("timerIntervalMs", &WebSession::timerIntervalMs);
    function("inputTable", &vadorim::web::inputTableJson);
    function("scenarioExamples", &vadorim::web::scenarioExamplesJson);
    function("scenarioByteLimit", &vadorim::web::scenarioByteLimit);
    function("offeredDialect", &vadorim::web::offeredDialect);

    // Construction goes through makeSession, so every session the page makes has its clock set
    // before its first call.
    class_<WebSession>("WebSession")
        .constructor(&makeSession)
        .function("setBatchBudget", &WebSession::setBatchBudget)
        .function("setInputText", &WebSession::setInputText)
        .function("inputText", &WebSession::inputText)
        .function("readFailure", &WebSession::readFailure)
        .function("plainFailure", &plainFailure)
        .function("setSeparatorAutomatic", &WebSession::setSeparatorAutomatic)
        .function("steppedText", &WebSession::steppedText)
        .function("chooseRain", &WebSession::chooseRain)
        .function("rainChecked", &WebSession::rainChecked)
        .function("setDecimalSeparator", &WebSession::setDecimalSeparator)
        .function("decimalSeparator", &WebSession::decimalSeparator)
        .function("formCreate", &WebSession::formCreate)
        .function("ligar", &WebSession::ligar)
        .function("desligar", &WebSession::desligar)
        .function("novaSimulacao", &WebSession::novaSimulacao)
        .function("timerEvent", &WebSession::timerEvent)
        .function("timerWake", &WebSession::timerWake)
        .function("setTicksPerEvent", &WebSession::setTicksPerEvent)
        .function("ticksPerEvent", &WebSession::ticksPerEvent)
        .function("reachedSpeed", &WebSession::reachedSpeed)
        .function("fallsShort", &WebSession::fallsShort)
        .function("typed", &WebSession::typed)
        .function("timePassed", &WebSession::timePassed)
        .function("endTyping", &WebSession::endTyping)
        .function("holdEndsAt", &WebSession::holdEndsAt)
        .function("reportClosed", &WebSession::reportClosed)
        .function("reportOnScreen", &WebSession::reportOnScreen)
        .function("keepReference", &WebSession::keepReference)
        .function("clearReference", &WebSession::clearReference)
        .function("comparing", &WebSession::comparing)
        // A scenario file's bytes come as a Uint8Array (or an ArrayBuffer), which embind takes as a std::string.
        .function("openScenario", optional_override([](WebSession &s, const std::string &bytes, const std::string &name) {
                      return vadorim::web::openScenario(s, bytes, name);
                  }))
        .function("scenarioFile", optional_override([](const WebSession &s) { return vadorim::web::scenarioFile(s); }))
        .function("loadExample", optional_override([](WebSession &s, int index) { return vadorim::web::loadExample(s, index); }))
        .function("exportData", optional_override([](const WebSession &s, const std::string &dialect) {
                      return vadorim::web::exportData(s, dialect);
                  }))
        .function("takeUpdates", &WebSession::takeUpdates)
        .function("analysisInputs", &WebSession::analysisInputs)
        .function("askForAnswer", &WebSession::askForAnswer)
        .function("askForCurve", &WebSession::askForCurve)
        .function("designCurveRequest", &WebSession::designCurveRequest)
        .function("withdrawCurve", &WebSession::withdrawCurve)
        .function("analysisStep", &WebSession::analysisStep)
        .function("curveStep", &WebSession::curveStep)
        .function("analysisAnswered", &WebSession::analysisAnswered)
        .function("curveAnswered", &WebSession::curveAnswered)
        .function("analysisFailed", &WebSession::analysisFailed)
        .function("curveFailed", &WebSession::curveFailed)
        .function("answerInForce", &WebSession::answerInForce)
        .function("panelWords", &panelWords)
        .function("runSummary", &runSummary)
        .function("showEquilibriumLevel", &showEquilibriumLevel)
        .function("clearEquilibriumLevel", &WebSession::clearEquilibriumLevel)
        .function("designCurveMarks", &WebSession::designCurveMarks)
        .function("handoutCaption", &handoutCaption)
        .function("referenceLine", &referenceLine)
        .function("curveNote", &curveNote)
        .function("modelChoice", &WebSession::modelChoice)
        .function("chooseModel", &chooseModel)
        .function("frame", &WebSession::frame)
        .function("framePoints", optional_override([](const WebSession &s) { return view(s.framePoints()); }))
        .function("wake", &WebSession::wake)
        .function("chartInfo", &WebSession::chartInfo)
        .function("seriesX", optional_override([](const WebSession &s, int series) { return view(s.seriesX(series)); }))
        .function("seriesY", optional_override([](const WebSession &s, int series) { return view(s.seriesY(series)); }))
        .function("referenceCurveX",
                  optional_override([](const WebSession &s, int curve) { return view(s.referenceCurveX(curve)); }))
        .function("referenceCurveY",
                  optional_override([](const WebSession &s, int curve) { return view(s.referenceCurveY(curve)); }))
        .function("hydrographInfo", &WebSession::hydrographInfo)
        .function("hydrographX", optional_override([](WebSession &s, int which) { return view(s.hydrographX(which)); }))
        .function("hydrographY", optional_override([](WebSession &s, int which) { return view(s.hydrographY(which)); }))
        .function("hydrographColumnsX", optional_override([](WebSession &s, int which, int columns) {
                      // Like hydrographX, these take the session as non-const, and the array built
                      // for the given column count goes out as a view, as every other series does.
                      return view(s.hydrographColumnsX(which, columns));
                  }))
        .function("hydrographColumnsY", optional_override([](WebSession &s, int which, int columns) {
                      return view(s.hydrographColumnsY(which, columns));
                  }))
        .function("barsX", optional_override([](WebSession &s, int columns) { return view(s.barsX(columns)); }))
        .function("barsY", optional_override([](WebSession &s, int columns) { return view(s.barsY(columns)); }))
        .function("barWidth", &WebSession::barWidth)
        .function("showLastCycles", &WebSession::showLastCycles)
        .function("showWholeRun", &WebSession::showWholeRun)
        .function("zoomDays", &WebSession::zoomDays)
        .function("startDaysDrag", &WebSession::startDaysDrag)
        .function("dragDays", &WebSession::dragDays);
}
