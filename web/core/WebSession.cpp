// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/WebSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "web/core/AnalysisJson.h"
#include "chart/BarThinning.h"
#include "chart/Chart1Layout.h"
#include "chart/Chart1Style.h"
#include "chart/FieldLooks.h"
#include "chart/FieldPicture.h"
#include "chart/HydrographLegend.h"
#include "chart/HydrographStyle.h"
#include "chart/PageLooks.h"
#include "model/DefaultInputs.h"
#include "model/InputStep.h"
#include "chart/DesignCurveStyle.h"
#include "session/DesignCurveRequest.h"
#include "web/core/JsonText.h"
#include "model/NumberText.h"
#include "session/ControlWords.h"
#include "session/PlainFailure.h"
#include "session/RunSummary.h"
#include "session/TextbookWords.h"

namespace vadorim::web {

namespace {

using Input = FormControls::Input;
using Time = ReportPolicy::Time;

std::optional<Input> inputAt(int input)
{
    // Maps the page's integer to an input; an index out of range gives none, so the callers return
    // false or an empty text instead of casting a bad value.
    if (input < 0 || input >= FormControls::kInputCount)
        return std::nullopt;
    return static_cast<Input>(input);
}

// A time from the page, in whole milliseconds; none when it is not a number
// a clock could read (NaN, an infinity, beyond 2^53 ms).
std::optional<Time> timeOf(double milliseconds)
{
    // Above 2^53 a double no longer holds every whole millisecond. Written as !(… <= …) so that
    // NaN, whose comparisons are all false, is refused too.
    constexpr double kLimit = 9007199254740992.0;  // 2^53
    if (!(std::fabs(milliseconds) <= kLimit))
        return std::nullopt;
    // floor rounds toward minus infinity: 12.7 gives 12 and -0.5 gives -1.
    return Time(static_cast<Time::rep>(std::floor(milliseconds)));
}

void writeLevel(JsonText &json, const std::optional<Hydrograph::Level> &level)
{
    // A missing level is written as null, so the page can tell "no line" from a line at some head.
    if (!level) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("head").number(level->head);
    json.key("label").string(level->label);
    json.endObject();
}

const char *daysModeName(DaysInView::Mode mode)
{
    switch (mode) {
    case DaysInView::Mode::LastCycles: return "lastCycles";
    case DaysInView::Mode::Chosen: return "chosen";
    case DaysInView::Mode::WholeRun: break;
    }
    // WholeRun, and any value outside the listed ones, are written as "wholeRun".
    return "wholeRun";
}

void writeTexts(JsonText &json, const std::array<std::string, FormControls::kInputCount> &texts)
{
    json.beginArray();
    for (const std::string &text : texts)
        json.string(text);
    json.endArray();
}

}  // namespace

// The session draws through updates_, so each of its show calls ends up in the queue the page
// takes.
WebSession::WebSession(std::string decimalSeparator) : session_(updates_, std::move(decimalSeparator))
{
    // The page frames the box that makes the field impossible when the tick's arithmetic fails on it.
    session_.setBlameImpossibleField(true);
    // Each input starts with its default text, written with the session's decimal separator.
    for (int k = 0; k < FormControls::kInputCount; ++k) {
        const auto input = static_cast<Input>(k);
        session_.setInputText(input, defaultInputText(input, session_.decimalSeparator()));
    }
}

bool WebSession::setInputText(int input, std::string text)
{
    const std::optional<Input> which = inputAt(input);
    if (!which)
        return false;
    session_.setInputText(*which, std::move(text));
    return true;
}

std::string WebSession::inputText(int input) const
{
    const std::optional<Input> which = inputAt(input);
    return which ? session_.inputText(*which) : std::string();
}

std::string WebSession::readFailure(int input) const
{
    const std::optional<Input> which = inputAt(input);
    return which ? session_.readFailure(*which).value_or(std::string()) : std::string();
}

std::string WebSession::plainFailure(const std::string &message, int input, const std::string &boxText,
                                     const Translator &translate) const
{
    // An index out of range gives no input, and the failure is then worded without naming a box.
    const FailureFacts facts{message, inputAt(input), boxText, session_.decimalSeparator(), separatorAutomatic_};
    return wordedPlainFailure(vadorim::plainFailure(facts), translate);
}

std::string WebSession::steppedText(int input, bool up) const
{
    const std::optional<Input> which = inputAt(input);
    if (!which)
        return {};
    // The text is empty for a bad index or when no step can be taken from the current text.
    return vadorim::steppedText(*which, session_.inputTexts(), up ? StepDirection::Up : StepDirection::Down,
                                session_.decimalSeparator())
        .value_or(std::string());
}

int WebSession::timerEvent(double nowMs)
{
    // Each event gets the whole stored budget; timerWake shares one budget across all the events
    // of a wake-up.
    return runEvent(nowMs, budgetMs_);
}

int WebSession::runEvent(double nowMs, double budgetMs)
{
    const std::optional<Time> now = timeOf(nowMs);
    // With no clock, or a budget that is zero, negative or NaN, the event runs its ticks with no
    // clock and the largest budget, that is, without a time limit.
    if (!clock_ || !(budgetMs > 0))
        return session_.timerEvent({}, std::chrono::microseconds::max(), now).ticksRun;
    const RunSession::CpuClock clock = [this] {
        // clock_ reads milliseconds (timerWake adds the budget in milliseconds to it); times 1000
        // gives whole microseconds, and an unreadable reading counts as 0.
        const std::optional<Time> reading = timeOf(clock_() * 1000);
        return std::chrono::microseconds(reading ? reading->count() : 0);
    };
    // The budget is capped at 1e9 ms so that the value in microseconds fits in int64; for example,
    // 8 ms gives 8000 µs.
    const auto budget = std::chrono::microseconds(static_cast<std::int64_t>(std::fmin(budgetMs, 1e9) * 1000));
    return session_.timerEvent(clock, budget, now).ticksRun;
}

int WebSession::timerWake(double nowMs)
{
    // Each new start of the timer restarts the beat, so the first wake-up after it runs one event
    // at once instead of counting from an old start.
    if (updates_.timerStarts() != cadenceStarts_) {
        cadenceStarts_ = updates_.timerStarts();
        cadence_.restart();
    }
    const int events = cadence_.due(nowMs);
    int ticks = 0;
    // Without a clock or a budget, every due event runs in full.
    if (!clock_ || !(budgetMs_ > 0)) {
        for (int k = 0; k < events; ++k)
            ticks += runEvent(nowMs, 0);
        return ticks;
    }
    // One budget for all the events of this wake-up: what does not fit is
    // dropped, so a machine that cannot keep up is not asked for more.
    const double deadline = clock_() + std::fmin(budgetMs_, 1e9);
    for (int k = 0; k < events; ++k) {
        // What is left is read again before each event. For example, with an 8 ms budget and 5
        // events due, if three use the 8 ms, the last two are dropped and the next event falls due
        // 10 ms after nowMs.
        const double left = deadline - clock_();
        if (!(left > 0)) {
            cadence_.dropMissed(nowMs);
            break;
        }
        ticks += runEvent(nowMs, left);
    }
    return ticks;
}

bool WebSession::setTicksPerEvent(int ticks)
{
    // The batch refuses speeds it does not offer; on success the reached speed is measured anew,
    // so a shortfall at the old speed is not reported for the new one.
    if (!session_.batch().setTicksPerEvent(ticks))
        return false;
    session_.resetReachedSpeed();
    return true;
}

bool WebSession::typed(double nowMs)
{
    const std::optional<Time> now = timeOf(nowMs);
    // A time that is not a number leaves the session untouched and tells the page so.
    if (!now)
        return false;
    session_.typed(*now);
    return true;
}

bool WebSession::timePassed(double nowMs)
{
    const std::optional<Time> now = timeOf(nowMs);
    if (!now)
        return false;
    session_.timePassed(*now);
    return true;
}

double WebSession::holdEndsAt() const
{
    const std::optional<Time> endsAt = session_.reports().holdEndsAt();
    // Returns -1 when no hold is running, because a clock reading in milliseconds is never
    // negative.
    return endsAt ? static_cast<double>(endsAt->count()) : -1;
}

std::string WebSession::analysisInputs() const
{
    return analysisInputsJson(inputs());
}

AnalysisInputs WebSession::inputs() const
{
    // The inputs the analysis depends on, taken together, so an answer can be matched to the
    // inputs it was computed for.
    AnalysisInputs inputs{session_.inputTexts(), session_.rainChecked(), session_.decimalSeparator(),
                          session_.simulation().conventions(), withSteadyState_};
    return inputs;
}

std::string WebSession::modelChoice() const
{
    const ModelConventions &conventions = session_.simulation().conventions();
    JsonText json;
    json.beginObject();
    json.key("meanFlowDepth").string(std::string(nameOf(conventions.meanFlowDepth).key));
    json.key("decay").string(std::string(nameOf(conventions.decay).key));
    // Whether an equivalent depth is used is read from the presence of a drain radius; the radius
    // box still shows the default when none is set.
    json.key("equivalentDepth").boolean(conventions.drainRadius.has_value());
    json.key("drainRadius").string(
        shortLengthText(conventions.drainRadius.value_or(kDefaultDrainRadius), session_.decimalSeparator()));
    json.key("withSteadyState").boolean(withSteadyState_);
    // labels[k] is read at each index of names, so each labels array must be at least as long as
    // its names array.
    const auto writeChoices = [&json](const auto &names, const auto &labels) {
        json.beginArray();
        for (std::size_t k = 0; k < names.size(); ++k) {
            json.beginObject();
            json.key("key").string(std::string(names[k].key));
            json.key("label").string(labels[k]);
            json.endObject();
        }
        json.endArray();
    };
    json.key("meanFlowDepthChoices");
    writeChoices(kMeanFlowDepthNames, kMeanFlowDepthChoices);
    json.key("decayChoices");
    writeChoices(kHeadDecayNames, kHeadDecayChoices);
    json.endObject();
    return json.take();
}

std::string WebSession::chooseModel(const std::string &meanFlowDepth, bool equivalentDepth,
                                    const std::string &drainRadius, const std::string &decay, bool withSteadyState,
                                    const Translator &translate)
{
    ModelConventions chosen;
    const auto mean = meanFlowDepthNamed(meanFlowDepth);
    const auto fall = headDecayNamed(decay);
    // Both names are checked before anything changes; the message names the meanFlowDepth text
    // when that one is unknown, otherwise the decay text.
    if (!mean || !fall)
        return "no convention is named '" + (mean ? decay : meanFlowDepth) + "'";
    chosen.meanFlowDepth = *mean;
    chosen.decay = *fall;
    const std::string &separator = session_.decimalSeparator();
    // The radius text is read only when an equivalent depth is chosen. When it is refused, the
    // message with the separator as %1 is returned, and the conventions and withSteadyState_ keep
    // their old values.
    if (equivalentDepth) {
        chosen.drainRadius = typedDrainRadius(drainRadius, separator);
        if (!chosen.drainRadius) {
            return fillMessage(translatedText(translate, "ModelDialog", kDrainRadiusRefused), {separator});
        }
    }
    session_.simulation().setConventions(chosen);
    withSteadyState_ = withSteadyState;
    // An empty string means the choice was taken.
    return {};
}

void WebSession::showAnswer(const std::string &answerBytes)
{
    answer_ = readAnalysisReportJson(answerBytes);
}

void WebSession::setComputing(bool computing)
{
    computing_ = computing;
}

namespace {

using RequestTime = std::chrono::milliseconds;

RequestTime requestTime(double ms)
{
    // A time that is not finite counts as 0 ms, so the request scheduling never sees NaN.
    return RequestTime(std::isfinite(ms) ? static_cast<RequestTime::rep>(std::floor(ms)) : 0);
}

// A step of `Step`, the request written by `request(inputs)`.
template <class Step, class Request>
std::string stepJson(const Step &step, bool computing, const Request &request)
{
    JsonText json;
    json.beginObject();
    // The step goes to the page as {"stop", "request" (the text to send, or null), "dueMs" (or
    // null), "computing"}.
    json.key("stop").boolean(step.stop);
    json.key("request");
    if (step.start)
        json.string(request(*step.start));
    else
        json.null();
    json.key("dueMs");
    if (step.due)
        json.number(static_cast<double>(step.due->count()));
    else
        json.null();
    json.key("computing").boolean(computing);
    json.endObject();
    return json.take();
}

}  // namespace

void WebSession::askForAnswer(double nowMs)
{
    // Only records what is wanted and when; analysisStep decides when the request actually goes
    // out.
    analysisRequests_.want(inputs(), requestTime(nowMs));
}

bool WebSession::askForCurve(double nowMs)
{
    const std::optional<DesignCurveRequest> request =
        answer_ ? designCurveRequestFor(inputs(), *answer_) : std::nullopt;
    // A curve needs an answer; without one, any pending curve request is withdrawn so that no
    // curve is drawn for old inputs.
    if (!request) {
        curveRequests_.withdraw();
        return false;
    }
    curveRequests_.want(*request, requestTime(nowMs));
    return true;
}

std::string WebSession::analysisStep(double nowMs)
{
    const auto step = analysisRequests_.step(requestTime(nowMs));
    return stepJson(step, analysisRequests_.computing(), [](const AnalysisInputs &inputs) {
        return "{\"analyse\":" + analysisInputsJson(inputs) + "}";
    });
}

std::string WebSession::curveStep(double nowMs)
{
    const auto step = curveRequests_.step(requestTime(nowMs));
    return stepJson(step, curveRequests_.computing(), [](const DesignCurveRequest &request) {
        return "{\"designCurve\":" + designCurveRequestJson(request) + "}";
    });
}

bool WebSession::analysisAnswered(const std::string &bytes)
{
    // Bytes that answer an older request are dropped, so the panel never shows a stale answer.
    const bool current = analysisRequests_.answered(bytes);
    if (current)
        showAnswer(bytes);
    return current;
}

void WebSession::analysisFailed()
{
    analysisRequests_.failed();
    // The answer is cleared so that no verdict stays on show for inputs that failed.
    answer_.reset();
}

bool WebSession::answerInForce() const
{
    // An answer is in force only when it exists, no newer one is awaited, and it was computed for
    // exactly the inputs as they stand.
    return answer_ && !awaitingAnswer() && answer_->inputs == inputs();
}

PanelFailureWords WebSession::plainFailureWords(const Translator &translate) const
{
    // The tick's own failures, which the analysis meets first, are said
    // plainly; the analysis's refusals already are.
    return [this, translate](const AnalysisError &failure, const AnalysisInputs &inputs) {
        // Messages that carry values, or that platformMessage does not recognise, keep the panel's
        // own wording; the others are reworded plainly, together with the text of the box they
        // name.
        if (!failure.message().values.empty() || !platformMessage(failure.message().text))
            return panelFailureText(failure, translate);
        const std::optional<Input> box = failure.input();
        const FailureFacts facts{failure.message().text, box, box ? inputs.texts[std::size_t(*box)] : std::string(),
                                 inputs.decimalSeparator, separatorAutomatic_};
        return wordedPlainFailure(vadorim::plainFailure(facts), translate);
    };
}

std::string WebSession::runSummary(const Translator &translate) const
{
    RunSummaryFacts facts;
    const HeadHistory &heads = session_.hydrograph().heads();
    // The last point is reported only once the hydrograph has heads, and the irrigation count only
    // in irrigation mode.
    if (!heads.empty())
        facts.last = RunSummaryFacts::Point{heads.lastX(), heads.lastY()};
    if (!session_.rainChecked())
        facts.irrigations = session_.simulation().state().IrrigationCount;
    facts.aboveSurface = fieldPicture(session_.chart()).pooled.has_value();
    const PanelWords words = vadorim::panelWords(answer_, translate);
    // The summary carries a verdict only when the panel has one.
    if (words.verdict != PanelWords::Verdict::None)
        facts.verdict = words.verdictText;
    return runSummaryText(facts, session_.decimalSeparator(), translate);
}

std::string WebSession::panelWords(const Translator &translate) const
{
    const PanelWords words = vadorim::panelWords(answer_, translate, plainFailureWords(translate));
    const auto verdictName = [](PanelWords::Verdict verdict) {
        switch (verdict) {
        case PanelWords::Verdict::Meets:
            return "meets";
        case PanelWords::Verdict::Fails:
            return "fails";
        case PanelWords::Verdict::NoVerdict:
            return "noVerdict";
        case PanelWords::Verdict::None:
            break;
        }
        // A verdict outside the listed ones is written as "none", like None.
        return "none";
    };
    JsonText json;
    json.beginObject();
    json.key("h0Caption").string(words.h0Caption);
    json.key("h0").string(words.h0);
    json.key("hBefore").string(words.hBefore);
    json.key("hCheckDay").string(words.hCheckDay);
    json.key("rootZone").string(words.rootZone);
    json.key("cycles").string(words.cycles);
    json.key("verdict").string(verdictName(words.verdict));
    json.key("verdictText").string(words.verdictText);
    json.key("spacingLine").string(words.spacingLine);
    json.key("spacingToUse").string(words.spacingToUse);
    json.key("waterlogged").boolean(words.waterlogged);
    json.key("notes").beginArray();
    for (const std::string &note : words.notes)
        json.string(note);
    json.endArray();
    json.key("failed").boolean(words.failed);
    json.endObject();
    return json.take();
}

void WebSession::showEquilibriumLevel(const Translator &translate)
{
    std::optional<Hydrograph::Level> level;
    // While no answer is held, or a newer one is awaited, the equilibrium line is cleared.
    if (answer_ && !awaitingAnswer())
        level = equilibriumLevel(*answer_, translate);
    // A head that is not a number cannot be drawn: it clears the line instead.
    if (level && !std::isfinite(level->head))
        level.reset();
    session_.hydrograph().setEquilibrium(std::move(level));
}

std::string WebSession::designCurveRequest() const
{
    return designCurveRequestJson(answer_ ? designCurveRequestFor(inputs(), *answer_) : std::nullopt);
}

std::string WebSession::designCurveMarks(double curveTop) const
{
    const AnalysisInputs now = inputs();
    // No answer is on show while a newer one is awaited (both sides lvalues: the answer is not copied).
    static const std::optional<AnalysisReport> kNoAnswer;
    const DesignCurveMarks marks = designCurveMarksFor(now, answer_, awaitingAnswer() ? kNoAnswer : answer_);
    JsonText json;
    json.beginObject();
    json.key("largest").number(marks.largest);
    json.key("largestFigure");
    if (marks.largest)
        json.string(panelFigureText(*marks.largest, 2, now.decimalSeparator));
    else
        json.null();
    json.key("dot");
    // A curve top of zero or less starts the axis at 0; a dot above the curve raises the top. For
    // example, a curve top of 1.2 with a dot at 1.5 gives designCurveHeadTop(1.5).
    double top = curveTop > 0 ? curveTop : 0;
    if (marks.dot) {
        json.beginObject();
        json.key("spacing").number(marks.dot->spacing);
        json.key("head").number(marks.dot->head);
        json.endObject();
        top = std::max(top, marks.dot->head);
    } else {
        json.null();
    }
    json.key("headAxis").beginArray().number(0.0).number(designCurveHeadTop(top)).endArray();
    json.endObject();
    return json.take();
}

std::string WebSession::curveNote(const std::string &curveBytes, const Translator &translate) const
{
    const std::optional<DesignCurveNote> note = readDesignCurveNoteJson(curveBytes);
    // An unreadable curve answer gives no note.
    if (!note)
        return {};
    // A failing spacing is said plainly, as the panel says a failure.
    const PanelFailureWords plain = plainFailureWords(translate);
    const AnalysisInputs typed = inputs();
    return designCurveNoteText(*note, translate,
                               [&plain, &typed](const AnalysisError &failure) { return plain(failure, typed); });
}

std::string WebSession::referenceLine(const Translator &translate) const
{
    const std::optional<RunReference> &reference = session_.reference();
    return reference ? vadorim::referenceLine(reference->texts, reference->rain, translate) : std::string();
}

std::string WebSession::handoutCaption(const Translator &translate, int year, int month, int day) const
{
    CaptionFacts facts{inputs(), answer_, CalendarDate{year, month, day}, version(), plainFailureWords(translate)};
    // The panel's answer counts only while it answers the inputs as they stand.
    if (facts.report && facts.report->inputs != facts.inputs)
        facts.report.reset();
    JsonText json;
    json.beginArray();
    for (const std::string &line : handoutCaptionLines(facts, translate))
        json.string(line);
    json.endArray();
    return json.take();
}

std::string WebSession::version()
{
    // The version is set by the build as a macro.
    return VADORIM_VERSION;
}

std::string WebSession::speeds()
{
    JsonText json;
    json.beginArray();
    for (int ticks : TickBatch::kSpeeds)
        json.integer(ticks);
    json.endArray();
    return json.take();
}

namespace {

std::string cssColour(ChartRgb colour)
{
    // For example, red 255, green 0, blue 0 gives "rgb(255, 0, 0)", a form CSS reads.
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

const char *penName(ChartPenStyle style)
{
    switch (style) {
    case ChartPenStyle::Solid: return "solid";
    case ChartPenStyle::Dot: return "dot";
    case ChartPenStyle::SmallDots: return "smallDots";
    case ChartPenStyle::Dash: return "dash";
    case ChartPenStyle::None: break;
    }
    // None, and any value outside the listed ones, are written as "none".
    return "none";
}

void writePen(JsonText &json, const ChartPen &pen)
{
    json.key("colour").string(cssColour(pen.colour));
    json.key("width").integer(pen.width);
    json.key("pen").string(penName(pen.style));
}

void writeField(JsonText &json, const FieldPicture &field)
{
    json.beginObject();
    json.key("left").number(field.left);
    json.key("right").number(field.right);
    json.key("surface").number(field.surface);
    json.key("barrier").number(field.barrier);
    json.key("rootLine").number(field.rootLine);
    json.key("drains").beginArray();
    for (const FieldPicture::Point &drain : field.drains)
        json.beginArray().number(drain.x).number(drain.y).endArray();
    json.endArray();
    json.key("pooled");
    if (field.pooled)
        json.beginArray().number(field.pooled->from).number(field.pooled->to).endArray();
    else
        json.null();
    json.endObject();
}

void writeAxis(JsonText &json, const ChartAxisStyle &axis)
{
    json.beginObject();
    json.key("title").string(std::string(axis.title));
    json.key("labelStep").number(axis.labelStep);
    json.key("minorTicks").integer(axis.minorTickCount);
    json.endObject();
}

}  // namespace

std::string WebSession::controlWords()
{
    JsonText json;
    json.beginObject();
    // One object per control, keyed by its name; "text" is null when the row has no text.
    for (const ControlHelp &row : controlHelp()) {
        json.key(row.control).beginObject();
        json.key("name").string(row.name);
        json.key("toolTip").string(row.toolTip);
        json.key("text");
        if (row.text)
            json.string(row.text);
        else
            json.null();
        json.endObject();
    }
    json.endObject();
    return json.take();
}

std::string WebSession::chartStyle()
{
    JsonText json;
    json.beginObject();
    json.key("background").string(cssColour(chart1::kBackground));
    json.key("text").string(cssColour(chart1::kTextColour));
    // The alpha goes from 0–255 to the 0–1 that the page uses; for example, 128 gives about 0.502.
    json.key("referenceAlpha").number(chart1::kReferenceAlpha / 255.0);
    json.key("series").beginArray();
    for (std::size_t k = 0; k < kChart1SeriesCount; ++k) {
        const ChartSeriesStyle &style = page_looks::seriesStyle(k);
        json.beginObject();
        json.key("colour").string(cssColour(style.colour));
        // A series is drawn as bars exactly when its bar width ratio is positive.
        json.key("bars").boolean(style.barWidthRatio > 0);
        json.key("width").integer(style.line.width);
        json.key("pen").string(penName(style.line.style));
        // A bar's sample is drawn in the bars' colour; a line's with its legend pen.
        json.key("legendColour").string(
            cssColour(style.legendLine.style == ChartPenStyle::None ? style.colour : style.legendLine.colour));
        json.key("pointRadius").integer(style.pointHalfSize);
        json.key("valueMarks").boolean(style.valueMarks);
        json.endObject();
    }
    json.endArray();
    json.key("leftAxis");
    writeAxis(json, chart1::leftAxisStyle());
    json.key("bottomAxis");
    writeAxis(json, chart1::bottomAxisStyle());
    const auto pen = [&json](const char *name, const ChartPen &drawn) {
        json.key(name).beginObject();
        writePen(json, drawn);
        json.endObject();
    };
    // The equilibrium lines are dashed, in their colour, at their width.
    const auto dashed = [&json](const char *name, ChartRgb colour) {
        json.key(name).beginObject();
        json.key("colour").string(cssColour(colour));
        json.key("width").integer(hydrograph::kEquilibriumWidth);
        json.key("pen").string("dash");
        json.endObject();
    };
    pen("head", page_looks::kHeadPen);
    json.key("checkDay").beginObject();
    json.key("colour").string(cssColour(page_looks::kCheckDayColour));
    json.key("size").integer(hydrograph::kCheckDayMarkerSize);
    json.endObject();
    pen("rootZone", page_looks::seriesStyle(kRootZoneSeries).line);
    pen("soilSurface", page_looks::kSoilSurfacePen);
    dashed("equilibrium", page_looks::kEquilibriumColour);
    json.key("field").beginObject();
    json.key("soil").string(cssColour(field_looks::kSoil));
    json.key("saturated").string(cssColour(field_looks::kSaturated));
    json.key("rootBand").string(cssColour(field_looks::kRootBand));
    json.key("barrier").string(cssColour(field_looks::kBarrier));
    json.key("surface").string(cssColour(field_looks::kSurface));
    json.key("pool").string(cssColour(field_looks::kPool));
    json.key("drainPipe").string(cssColour(field_looks::kDrainPipe));
    json.key("airShare").number(field_looks::kAirShare);
    json.key("poolShare").number(field_looks::kPoolShare);
    json.key("drainPipeRadius").integer(field_looks::kDrainPipeRadius);
    json.endObject();
    pen("referenceHead", hydrograph::kReferenceHeadPen);
    dashed("referenceEquilibrium", hydrograph::kReferenceEquilibriumColour);
    // The legends' titles, Portuguese in their translation contexts.
    const auto title = [&json](std::string_view context, std::string_view text) {
        json.beginObject();
        json.key("context").string(std::string(context));
        json.key("text").string(std::string(text));
        json.endObject();
    };
    json.key("headLegend").beginObject();
    // The five entries are written in this fixed order, each under its legend key.
    for (hydrograph::LegendEntry entry : {hydrograph::LegendEntry::Head, hydrograph::LegendEntry::CheckDays,
                                          hydrograph::LegendEntry::RootZone, hydrograph::LegendEntry::SoilSurface,
                                          hydrograph::LegendEntry::Reference}) {
        json.key(std::string(hydrograph::legendKey(entry)));
        title(hydrograph::kContext, hydrograph::legendTitle(entry));
    }
    json.endObject();
    json.key("designCurve").beginObject();
    json.key("legend").beginArray();
    for (const design_curve::LegendEntry &entry : design_curve::kLegend) {
        json.beginObject();
        json.key("key").string(std::string(entry.key));
        json.key("context").string(entry.context);
        json.key("text").string(std::string(entry.title));
        json.endObject();
    }
    json.endArray();
    json.key("curve").beginObject();
    json.key("colour").string(cssColour(design_curve::kCurveColour));
    json.key("width").integer(design_curve::kCurveWidth);
    json.key("pointSize").integer(design_curve::kCurveMarkerSize);
    json.endObject();
    json.key("typedSpacing").beginObject();
    json.key("colour").string(cssColour(design_curve::kTypedSpacingColour));
    json.key("border").string(cssColour(chart1::kTextColour));
    json.key("size").integer(design_curve::kTypedSpacingMarkerSize);
    json.endObject();
    json.key("largestSpacing").beginObject();
    json.key("colour").string(cssColour(design_curve::kLargestSpacingColour));
    json.key("width").integer(1);
    json.key("pen").string("dash");
    json.endObject();
    json.key("note").beginObject().key("colour").string(cssColour(design_curve::kNoteColour)).endObject();
    json.endObject();
    json.endObject();
    return json.take();
}

std::string WebSession::speedText(int ticks, int reached)
{
    return TickBatch::speedText(ticks, reached);
}

void WebSession::clearEquilibriumLevel()
{
    session_.hydrograph().setEquilibrium(std::nullopt);
}

const TChartSeries *WebSession::series(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= session_.chart().SeriesCount())
        return nullptr;
    return &session_.chart().SeriesList(static_cast<std::size_t>(index));
}

std::span<const double> WebSession::seriesX(int index) const
{
    const TChartSeries *found = series(index);
    return found ? found->XValues() : std::span<const double>();
}

std::span<const double> WebSession::seriesY(int index) const
{
    const TChartSeries *found = series(index);
    return found ? found->YValues() : std::span<const double>();
}

std::string WebSession::chartInfo() const
{
    JsonText json;
    json.beginObject();
    writeChartMembers(json);
    json.endObject();
    return json.take();
}

void WebSession::writeChartMembers(JsonText &json) const
{
    const TChart &chart = session_.chart();
    json.key("axes").beginObject();
    json.key("bottom").beginArray().number(chart.BottomAxis.Minimum()).number(chart.BottomAxis.Maximum()).endArray();
    json.key("left").beginArray().number(chart.LeftAxis.Minimum()).number(chart.LeftAxis.Maximum()).endArray();
    json.endObject();
    // The two revisions are widened to int64 before they are added, so the sum does not overflow
    // int.
    json.key("axesRevision").integer(std::int64_t(chart.BottomAxis.revision()) + chart.LeftAxis.revision());
    json.key("series").beginArray();
    for (std::size_t k = 0; k < chart.SeriesCount(); ++k) {
        const TChartSeries &one = chart.SeriesList(k);
        json.beginObject();
        json.key("title").string(one.Title());
        json.key("kind").string(one.kind() == TChartSeries::Kind::Bar ? "bar" : "line");
        json.key("revision").integer(one.revision());
        json.key("points").integer(static_cast<std::int64_t>(one.Count()));
        // Value marks go only with series styled to show them, each formatted with the decimal
        // separator and the group separator that goes with it.
        if (chart1::seriesStyle(k).valueMarks) {
            const std::string &decimal = session_.decimalSeparator();
            json.key("marks").beginArray();
            for (double y : one.YValues())
                json.string(formatValueMark(y, decimal, groupSeparatorBeside(decimal)));
            json.endArray();
        }
        json.endObject();
    }
    json.endArray();
}

const ReferenceCurves::Curve *WebSession::referenceCurve(int curve) const
{
    const std::optional<RunReference> &reference = session_.reference();
    if (!reference || curve < 0 || curve > 1)
        return nullptr;
    // Curve 0 is the recharge and curve 1 the check day; any other index, or having no reference,
    // gives none.
    return curve == 0 ? &reference->curves.recharge : &reference->curves.checkDay;
}

std::span<const double> WebSession::referenceCurveX(int curve) const
{
    const ReferenceCurves::Curve *found = referenceCurve(curve);
    return found ? std::span<const double>(found->x) : std::span<const double>();
}

std::span<const double> WebSession::referenceCurveY(int curve) const
{
    const ReferenceCurves::Curve *found = referenceCurve(curve);
    return found ? std::span<const double>(found->y) : std::span<const double>();
}

std::string WebSession::hydrographInfo() const
{
    JsonText json;
    json.beginObject();
    writeHydrographMembers(json);
    json.endObject();
    return json.take();
}

void WebSession::writeHydrographMembers(JsonText &json) const
{
    const Hydrograph &hydrograph = session_.hydrograph();
    const DaysInView::Range &days = hydrograph.shownDays();
    json.key("days").beginArray().number(days.lower).number(days.upper).endArray();
    json.key("daysMode").string(daysModeName(hydrograph.daysMode()));
    json.key("head").beginArray();
    json.number(hydrograph.headRange().lower()).number(hydrograph.headRange().upper()).endArray();
    json.key("rootZone").number(hydrograph.rootZone());
    json.key("soilSurface").number(hydrograph.soilSurface());
    json.key("equilibrium");
    writeLevel(json, hydrograph.equilibrium());
    json.key("reference");
    const std::optional<RunReference> &reference = session_.reference();
    if (reference) {
        json.beginObject();
        json.key("texts");
        writeTexts(json, reference->texts);
        json.key("rain").boolean(reference->rain);
        json.key("decimalSeparator").string(reference->decimalSeparator);
        json.key("equilibrium");
        // A reference without heads writes its equilibrium as null.
        writeLevel(json, reference->heads ? reference->heads->equilibrium : std::nullopt);
        json.endObject();
    } else {
        json.null();
    }
    json.key("legend").beginArray();
    for (hydrograph::LegendEntry entry : hydrograph::legendEntries(hydrograph))
        json.string(std::string(hydrograph::legendKey(entry)));
    json.endArray();
    json.key("levelsRevision").integer(hydrograph.levelsRevision());
    json.key("axesRevision").integer(hydrograph.axesRevision());
    json.key("points").integer(static_cast<std::int64_t>(hydrograph.heads().pointCount()));
}

WebSession::ChartSeen WebSession::chartSeen(int columns) const
{
    const TChart &chart = session_.chart();
    ChartSeen seen;
    // Series beyond the size of seen.series are not tracked, and missing series keep their default
    // revision.
    for (std::size_t k = 0; k < seen.series.size() && k < chart.SeriesCount(); ++k)
        seen.series[k] = chart.SeriesList(k).revision();
    // The chart's values are not copied: the revisions stand for them, so a change the chart makes
    // without a new revision goes unseen by frame().
    seen.axes = {chart.BottomAxis.revision(), chart.LeftAxis.revision()};
    seen.comparing = session_.comparing();
    seen.reference = session_.hydrograph().reference();
    seen.columns = columns;
    seen.decimalSeparator = session_.decimalSeparator();
    return seen;
}

WebSession::HeadSeen WebSession::headSeen(int columns) const
{
    const Hydrograph &hydrograph = session_.hydrograph();
    HeadSeen seen;
    seen.heads = {hydrograph.heads().pointCount(), hydrograph.heads().layoutRevision()};
    seen.checkDays = {hydrograph.checkDays().pointCount(), hydrograph.checkDays().layoutRevision()};
    seen.levels = hydrograph.levelsRevision();
    seen.axes = hydrograph.axesRevision();
    seen.days = hydrograph.shownDays();
    seen.reference = hydrograph.reference();
    seen.columns = columns;
    return seen;
}

void WebSession::writeFramePoints(JsonText &json, std::span<const double> x, std::span<const double> y)
{
    // Copied into one block the page reads with a single call, framePoints().
    json.beginArray();
    for (std::span<const double> numbers : {x, y}) {
        // Each of x and y is written as [offset, count] into framePoints_. For example, a first x
        // of 3 numbers gives [0, 3], and its y gives [3, 3].
        json.beginArray().integer(static_cast<std::int64_t>(framePoints_.size()));
        json.integer(static_cast<std::int64_t>(numbers.size())).endArray();
        framePoints_.insert(framePoints_.end(), numbers.begin(), numbers.end());
    }
    json.endArray();
}

std::string WebSession::frame(int chartColumns, int headColumns)
{
    // At least one column each, so the width of a column is always defined.
    chartColumns = std::max(chartColumns, 1);
    headColumns = std::max(headColumns, 1);
    // framePoints_ starts empty for each frame, so every offset refers to this frame's block
    // alone.
    framePoints_.clear();
    JsonText json;
    json.beginObject();
    ChartSeen chart = chartSeen(chartColumns);
    // The chart goes out only when its snapshot differs from the one last sent; the page keeps
    // drawing what it has otherwise.
    if (!(chartShown_ == chart)) {
        json.key("chart").beginObject();
        writeChartMembers(json);
        json.key("comparing").boolean(session_.comparing());
        json.key("field");
        writeField(json, fieldPicture(session_.chart()));
        json.key("barWidth").number(barWidth(chartColumns));
        json.key("bars");
        writeFramePoints(json, barsX(chartColumns), barsY(chartColumns));
        json.key("lines").beginArray();
        // The loop starts from the second series and leaves the first out.
        for (int k = 1; k < kChartSeriesCount; ++k)
            writeFramePoints(json, seriesX(k), seriesY(k));
        json.endArray();
        json.key("reference").beginArray();
        for (int c = 0; c < 2; ++c)
            writeFramePoints(json, referenceCurveX(c), referenceCurveY(c));
        json.endArray();
        json.endObject();
        // Read after the points: working a recipe out leaves its revision as it is.
        chartShown_ = std::move(chart);
    }
    HeadSeen head = headSeen(headColumns);
    // The head chart has its own snapshot, so a change in one chart does not resend the other.
    if (!(headShown_ == head)) {
        json.key("head").beginObject();
        writeHydrographMembers(json);
        json.key("heads");
        writeFramePoints(json, hydrographColumnsX(0, headColumns), hydrographColumnsY(0, headColumns));
        json.key("checkDays");
        writeFramePoints(json, hydrographColumnsX(1, headColumns), hydrographColumnsY(1, headColumns));
        json.key("referenceHeads");
        writeFramePoints(json, hydrographColumnsX(2, headColumns), hydrographColumnsY(2, headColumns));
        json.endObject();
        headShown_ = std::move(head);
    }
    // 0 tells the page the run keeps up; otherwise it gets the speed the run actually reaches.
    json.key("reachedSpeed").integer(session_.fallsShort() ? session_.reachedSpeed() : 0);
    json.endObject();
    return json.take();
}

std::string WebSession::wake(double nowMs)
{
    // The due events run first, so the updates returned include whatever those ticks queued.
    timerWake(nowMs);
    return takeUpdates();
}

HistoryCopy *WebSession::history(int which)
{
    const Hydrograph &hydrograph = session_.hydrograph();
    switch (which) {
    case 0:
        heads_.update(&hydrograph.heads());
        return &heads_;
    case 1:
        checkDays_.update(&hydrograph.checkDays());
        return &checkDays_;
    case 2:
        // Held here while copied, so a replaced reference cannot leave the
        // copy pointing at freed heads.
        copiedReference_ = hydrograph.reference();
        referenceHeads_.update(copiedReference_ ? &copiedReference_->heads : nullptr);
        return &referenceHeads_;
    // Any other index gives none, and the span getters then return empty spans.
    default: return nullptr;
    }
}

std::span<const double> WebSession::hydrographX(int which)
{
    HistoryCopy *copy = history(which);
    return copy ? copy->days() : std::span<const double>();
}

std::span<const double> WebSession::hydrographY(int which)
{
    HistoryCopy *copy = history(which);
    return copy ? copy->heads() : std::span<const double>();
}

ColumnsCopy *WebSession::columns(int which, int columns)
{
    const Hydrograph &hydrograph = session_.hydrograph();
    switch (which) {
    case 0:
        headColumns_.update(&hydrograph.heads(), hydrograph.shownDays(), columns);
        return &headColumns_;
    case 1:
        checkDayColumns_.update(&hydrograph.checkDays(), hydrograph.shownDays(), columns);
        return &checkDayColumns_;
    case 2:
        // Another kept run is another history: its reduction starts over.
        if (columnsReference_ != hydrograph.reference()) {
            referenceColumns_.clear();
            columnsReference_ = hydrograph.reference();
        }
        referenceColumns_.update(columnsReference_ ? &columnsReference_->heads : nullptr, hydrograph.shownDays(),
                                 columns);
        return &referenceColumns_;
    default: return nullptr;
    }
}

std::span<const double> WebSession::hydrographColumnsX(int which, int columns)
{
    ColumnsCopy *copy = this->columns(which, columns);
    return copy ? copy->days() : std::span<const double>();
}

std::span<const double> WebSession::hydrographColumnsY(int which, int columns)
{
    ColumnsCopy *copy = this->columns(which, columns);
    return copy ? copy->heads() : std::span<const double>();
}

const WebSession::ThinnedBars &WebSession::thinnedBars(int columns)
{
    const TChart &chart = session_.chart();
    const TChartSeries *series = this->series(kLiveSeries);
    if (series == nullptr) {
        // With no live series the cache is emptied, so bars from an earlier chart are not drawn
        // again.
        bars_ = {};
        return bars_;
    }
    // The window's plot: one column a pixel of its width, over the bottom axis.
    const double columnWidth = (chart.BottomAxis.Maximum() - chart.BottomAxis.Minimum()) / std::max(columns, 1);
    // The thinned bars are reused until the series' revision or the column width changes.
    if (bars_.built && bars_.revision == series->revision() && bars_.columnWidth == columnWidth)
        return bars_;
    const auto x = series->XValues();
    const auto y = series->YValues();
    bars_.x.clear();
    bars_.y.clear();
    thinBars(x, y, columnWidth, [this](double key, double value) {
        bars_.x.push_back(key);
        bars_.y.push_back(value);
    });
    // A share of the space between neighbouring points, but never thinner
    // than a column, so a dense curve still draws as a filled area.
    const double spacing = x.size() >= 2 ? (x.back() - x.front()) / double(x.size() - 1)
                                         : chart.BottomAxis.Maximum() - chart.BottomAxis.Minimum();
    const double width = chart1::seriesStyle(kLiveSeries).barWidthRatio * spacing;
    bars_.width = width >= columnWidth ? width : columnWidth;
    bars_.built = true;
    bars_.revision = series->revision();
    bars_.columnWidth = columnWidth;
    return bars_;
}

std::span<const double> WebSession::barsX(int columns)
{
    return thinnedBars(columns).x;
}

std::span<const double> WebSession::barsY(int columns)
{
    return thinnedBars(columns).y;
}

double WebSession::barWidth(int columns)
{
    return thinnedBars(columns).width;
}

}  // namespace vadorim::web
