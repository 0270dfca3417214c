// SPDX-License-Identifier: GPL-3.0-or-later
// The run as the web page drives it: RunSession behind a small API of plain
// values, bound to JavaScript as the class WebSession of the module
// vadorim.js (Bindings.cpp). The page forwards what the user does and draws
// what the core says; it computes and words no figure of the model.
//
// The page's side, in order:
//   const core = await createVadorim();            // vadorim.js, an ES module
//   const s = new core.WebSession(",");            // the user's decimal separator
//   // fill the boxes with s.inputText(0..7) (the default texts), then
//   s.formCreate();                                 // the window's creation
//   apply(JSON.parse(s.takeUpdates()));             // after every call below
//   // every 10 ms or so while the last "timer" said true, one call:
//   apply(JSON.parse(s.wake(performance.now())));
//   // once per animation frame, at most two calls (frame() below):
//   draw(JSON.parse(s.frame(chartColumns, headColumns)), s.framePoints());
//
// Inputs are numbered as the tick reads them: 0 L, 1 K, 2 R, 3 mi, 4 TR, 5 D,
// 6 P, 7 N (inputTable() describes each). Times are milliseconds of a steady
// clock (performance.now()); a time that is not a finite number is refused.
//
// What to show: takeUpdates() returns, as JSON, what changed since the last
// take (PageUpdates.h lists its members: the time and count texts, the
// irrigation controls shown or hidden, the timer on or off, reports to show,
// the box to frame, the reference changed). A report is the page's dialog:
// no tick runs from the call that shows it until reportClosed().
//
// The charts: the page draws what frame() hands over, which is made of the
// calls below (kept for C++ front ends and tests, which read them one by one):
//   chartInfo(): JSON {"axes": {"bottom": [min, max], "left": [min, max]},
//     "axesRevision", "series": [{"title", "kind" ("bar"|"line"), "revision",
//     "points"} x 5]}; a series whose revision has not moved is unchanged;
//   seriesX(i), seriesY(i): the points of series i (0 LF(t) bars, 1 LF(TR),
//     2 RAÍZES, 3 LF (N), 4 dreno) as Float64Array views into the module's
//     memory: valid until the next call into the module, so copy or draw
//     them at once;
//   referenceCurveX(c), referenceCurveY(c): the kept run's LF(TR) (c = 0) and
//     LF (N) (c = 1), views as above, empty without a reference;
//   hydrographInfo(): JSON of the head over time: "days" (the days on show)
//     and "head" [lower, upper], "daysMode" (below), "rootZone", "soilSurface" (m or null), "equilibrium" ({"head",
//     "label"} or null), "reference" (null, or {"texts", "rain",
//     "decimalSeparator", "equilibrium"} of the kept run), "levelsRevision",
//     "legend" (the entries on show, in order: "head", "checkDays",
//     "rootZone", "soilSurface", "equilibrium", "reference"),
//     "levelsRevision", "axesRevision" and "points" (heads recorded in the run);
//   hydrographX(h), hydrographY(h): the run's heads (h = 0), its check-day
//     markers (h = 1) and the kept run's heads (h = 2), days and metres,
//     views as above;
//   hydrographColumnsX(h, columns), hydrographColumnsY(h, columns): the
//     run's heads (h = 0), its check-day markers (h = 1) and the kept run's
//     heads (h = 2) reduced to the plot's
//     `columns` pixel columns over the days on show, as the window draws
//     them (HistoryColumns): a few points a column, however long the run;
//   barsX(columns), barsY(columns), barWidth(columns): the live water
//     table's bars (series 0) thinned as the window thins them for a plot
//     `columns` pixels wide (BarThinning.h), and each bar's width in metres.
//
// The head over time's days, "days" and "daysMode" ("wholeRun",
// "lastCycles" or "chosen") in hydrographInfo(), follow the window's chart:
// showLastCycles() and showWholeRun() are its two buttons (the second is a
// double-click too); zoomDays() is a turn of the wheel and startDaysDrag(),
// dragDays() a drag, with the pointer in pixels from the plot's left edge
// (chart/DaysGestures.h, whose rules the window's chart follows too).
//
// The analysis and the design curve each run in a Web Worker of their own, in
// its own instance of the module, with the window's bookkeeping
// (session/LatestRequests.h, through WorkerRequests.h): askForAnswer(now)
// after every change of the inputs, the mode or the model; askForCurve(now)
// while the curve is shown (false while the curve waits for the panel's
// answer, as the window's does) and withdrawCurve() once hidden. Then
// analysisStep(now) and curveStep(now) say what to do: end the worker whose
// computation must stop, hand a worker the request the core wrote (the worker
// gives it to answerRequest() in its own module and brings back the bytes),
// and when to step again. analysisAnswered(bytes) and curveAnswered(bytes)
// take the bytes back (true when they answer the inputs as they stand), and
// analysisFailed() and curveFailed() a worker that could not answer. The
// session keeps the answer on show, and everything below reads it:
// panelWords(translate) words the panel, showEquilibriumLevel() draws the
// settled check-day head over the run, the export writes its figures while
// it is in force.
//
// The design curve, shown in the head over time's place, as the window keeps
// it (window/ChartStrip.cpp): the curve asked for follows the answer on show
// (designCurveRequestFor); designCurveMarks() gives the largest spacing's
// line and the dot at L, curveNote(bytes, translate) what the curve says
// about the points it leaves out.
//
// A handout's caption: handoutCaption(translate, year, month, day) gives its
// lines (HandoutText.h) for the inputs as they stand, the answer counted only
// while it answers them; translate(context, text) words the program's texts
// in the page's language. version() is the program's version; chartStyle()
// the page's looks; speeds(), speedText() and timerIntervalMs() the window's
// speeds and period.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/DaysGestures.h"
#include "session/DesignCurveRequest.h"
#include "session/HandoutText.h"
#include "web/core/HistoryCopy.h"
#include "web/core/PageUpdates.h"
#include "session/RunSession.h"
#include "web/core/TimerCadence.h"
#include "web/core/WorkerRequests.h"

namespace vadorim::web {

class JsonText;

class WebSession {
public:
    // The session opens with the default texts in the user's notation.
    explicit WebSession(std::string decimalSeparator);
    WebSession(const WebSession &) = delete;
    WebSession &operator=(const WebSession &) = delete;

    // A steady clock in milliseconds, read during a timer event's batch so it
    // stops once it has used its budget (8 ms unless set; 0 or less: every
    // batch runs whole). Without a clock every batch runs whole.
    using Clock = std::function<double()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setBatchBudget(double milliseconds) { budgetMs_ = milliseconds; }

    // The inputs. An input number outside 0..7 is refused (false, or an empty text).
    bool setInputText(int input, std::string text);
    std::string inputText(int input) const;
    // The message the text fails with when read as the tick reads it; empty when it reads.
    std::string readFailure(int input) const;
    // A failure's message (a report, readFailure(), the failing box's) told
    // plainly, as the page shows it (session/PlainFailure.h): naming the box
    // `input` (-1: none) and quoting `boxText`, its text when the failure came,
    // with the separator in force; worded by `translate`.
    std::string plainFailure(const std::string &message, int input, const std::string &boxText,
                             const Translator &translate) const;
    // Whether the separator in force is the browser language's, not the
    // user's choice: a plain message says so.
    void setSeparatorAutomatic(bool automatic) { separatorAutomatic_ = automatic; }
    // The text of the box's − (up false) or + step (model/InputStep.h), with the
    // separator in force; empty when there is none. The page types it in as a
    // keystroke would.
    std::string steppedText(int input, bool up) const;
    void chooseRain(bool rain) { session_.chooseRain(rain); }
    bool rainChecked() const { return session_.rainChecked(); }
    void setDecimalSeparator(std::string separator) { session_.setDecimalSeparator(std::move(separator)); }
    std::string decimalSeparator() const { return session_.decimalSeparator(); }

    // The window's creation and its three buttons: the message each failed
    // with (reported too), or an empty text.
    std::string formCreate() { return failure(session_.formCreate()); }
    std::string ligar() { return failure(session_.ligar()); }
    std::string desligar() { return failure(session_.desligar()); }
    std::string novaSimulacao() { return failure(session_.novaSimulacao()); }

    // One timer event: the batch "Velocidade" asks for, at `nowMs`. Returns
    // the ticks that went through.
    int timerEvent(double nowMs);
    // The page's wake-up, about every 10 ms while the timer runs: the timer
    // events due since the last (TimerCadence: none when early, those missed
    // when late, five at most), their batches sharing one time budget.
    // Returns the ticks that went through.
    int timerWake(double nowMs);
    // "Velocidade": 1, 2, 5, 10, 20, 50 or 100 ticks per event; anything else is refused.
    bool setTicksPerEvent(int ticks);
    int ticksPerEvent() const { return session_.batch().ticksPerEvent(); }
    // The speed reached over the last second, and whether it falls short.
    int reachedSpeed() const { return session_.reachedSpeed(); }
    bool fallsShort() const { return session_.fallsShort(); }

    // The typing hold: a keystroke in an input box at `nowMs`; time passing
    // (call it at holdEndsAt()); Enter, or the focus leaving the inputs.
    bool typed(double nowMs);
    bool timePassed(double nowMs);
    void endTyping() { session_.endTyping(); }
    // When the hold ends by itself; -1 when it is off.
    double holdEndsAt() const;
    // The user closed the report dialog.
    void reportClosed() { session_.reportClosed(); }
    bool reportOnScreen() const { return session_.reports().showing(); }

    // Comparing runs (RunSession::keepReference).
    bool keepReference() { return session_.keepReference(); }
    void clearReference() { session_.clearReference(); }
    bool comparing() const { return session_.comparing(); }

    // What changed since the last call, as JSON (PageUpdates.h).
    std::string takeUpdates() { return updates_.take(session_.decimalSeparator()); }

    // The inputs as they stand, as analyse() takes them: JSON {"texts": [8
    // texts], "rain": bool, "decimalSeparator": text, "conventions",
    // "withSteadyState"} (AnalysisJson.h).
    std::string analysisInputs() const;
    AnalysisInputs inputs() const;

    // The model's conventions and the textbook figures beside the answer, as
    // the settings group shows them: JSON {"meanFlowDepth", "decay" (the
    // names vadorim-sim takes), "equivalentDepth" (bool), "drainRadius" (the
    // radius in force, or the one first offered, as a text in the inputs'
    // notation), "withSteadyState", "meanFlowDepthChoices", "decayChoices"
    // ([{"key", "label"}], the labels in Portuguese under the context
    // "ModelDialog")}.
    std::string modelChoice() const;
    // Puts a choice in force for the run and every analysis from now on: an
    // empty text, or why it was refused (a radius that does not read as a
    // number above 0, worded by `translate`; a name no convention has), and
    // then nothing changes.
    std::string chooseModel(const std::string &meanFlowDepth, bool equivalentDepth, const std::string &drainRadius,
                            const std::string &decay, bool withSteadyState, const Translator &translate);
    // The panel's answer on show: the bytes analyse() wrote, as the worker
    // brought them back, read once and kept (anything that does not read, or
    // "null", leaves none); and whether a newer answer is awaited, while which
    // the one on show is greyed: it draws no level over the run, no dot on the
    // design curve, and puts no figure in the export or the caption.
    void showAnswer(const std::string &answerBytes);
    void setComputing(bool computing);

    // The page's two workers (see above). A step is JSON {"stop": bool,
    // "request": the bytes to hand the worker or null, "dueMs": when to step
    // again (the clock of `nowMs`) or null, "computing": bool}.
    void askForAnswer(double nowMs);
    bool askForCurve(double nowMs);
    void withdrawCurve() { curveRequests_.withdraw(); }
    std::string analysisStep(double nowMs);
    std::string curveStep(double nowMs);
    bool analysisAnswered(const std::string &bytes);
    bool curveAnswered(const std::string &bytes) { return curveRequests_.answered(bytes); }
    void analysisFailed();
    void curveFailed() { curveRequests_.failed(); }
    const std::optional<AnalysisReport> &answer() const { return answer_; }
    // The answer on show answers the inputs as they stand, and no newer one is awaited.
    bool answerInForce() const;
    // A newer answer is awaited: the page's requests are computing one, or
    // setComputing() said so.
    bool awaitingAnswer() const { return computing_ || analysisRequests_.computing(); }

    // The panel's texts for the answer on show (panelWords), as JSON:
    // "h0Caption", "h0", "hBefore", "hCheckDay", "rootZone", "cycles",
    // "verdict" ("none", "meets", "fails", "noVerdict"), "verdictText",
    // "spacingLine", "spacingToUse", "waterlogged", "notes" [texts] and
    // "failed", worded by `translate`; a text that did not read, or the tick's
    // arithmetic, is said plainly, as plainFailure() says it.
    std::string panelWords(const Translator &translate) const;
    // The run in one sentence, for a screen reader (session/RunSummary.h):
    // the head over time's last day and head, the irrigations, water above
    // the surface and the panel's verdict, worded by `translate`.
    std::string runSummary(const Translator &translate) const;
    // Draws the settled check-day head over the run, labelled in the language
    // of `translate`, while the answer on show is not greyed; clears it otherwise.
    void showEquilibriumLevel(const Translator &translate);
    void clearEquilibriumLevel();

    // The design curve to ask for now, given the answer on show:
    // designCurveRequestJson of designCurveRequestFor; "null" while that
    // answer is for other inputs than L, or there is none.
    std::string designCurveRequest() const;
    // What the curve's chart marks, as JSON: "largest" (m, or null) and
    // "largestFigure" (its text as the panel writes it, or null) while the
    // latest answer found one for the inputs as they stand but for L; "dot":
    // {"spacing", "head"} (L as that answer read it, at its hN*), or null
    // while a newer answer is awaited; "headAxis": [0, upper], the head axis
    // from 0 to a little above the curve's `curveTop` (its "top", or anything
    // not above 0 without a curve) and the dot, as the window's chart fits it.
    std::string designCurveMarks(double curveTop) const;
    // What a design curve (the bytes designCurve() wrote) says about the
    // points it leaves out (designCurveNoteText), worded by `translate`; empty
    // when it has nothing to say, or for a text that is not such a curve.
    std::string curveNote(const std::string &curveBytes, const Translator &translate) const;
    // The run kept for comparison in one line (referenceLine), worded by
    // `translate`; empty without one.
    std::string referenceLine(const Translator &translate) const;
    // The caption's lines as a JSON array of texts, dated `year`-`month`-`day`.
    std::string handoutCaption(const Translator &translate, int year, int month, int day) const;
    // The program's version, as the window shows it.
    static std::string version();
    // The speeds "Velocidade" offers, a JSON array of ticks per event, the
    // default first; a speed as the box lists it ("100×", "100× (37×)" while
    // only `reached` > 0 ticks per event are reached); the timer's period.
    static std::string speeds();
    // How the page's charts look (chart/PageLooks.h: the run's curves told
    // apart by pen as well as colour; the rest as the window draws them,
    // chart/Chart1Style.h, chart/HydrographStyle.h): JSON {"background", "text", "referenceAlpha",
    // "series": [{"colour", "bars", "width", "pen", "legendColour",
    // "pointRadius", "valueMarks"}] (the cross-section's five), "leftAxis"
    // and "bottomAxis" ({"title", "labelStep", "minorTicks"}), and the head
    // over time's "head", "checkDay" ({"colour", "size"}), "rootZone",
    // "soilSurface", "equilibrium", "referenceHead" and
    // "referenceEquilibrium", and the design curve's "designCurve" ({"curve",
    // "typedSpacing", "largestSpacing", "note"}), and the field's "field"
    // ({"soil", "saturated", "rootBand", "barrier", "surface", "pool",
    // "drainPipe" colours, "airShare", "poolShare", "drainPipeRadius"})}.
    // Colours are "rgb(r, g, b)"; a pen is "solid",
    // "dot" (dots as long as the pen is wide), "smallDots" (every other
    // pixel), "dash" or "none", with its width in pixels.
    static std::string chartStyle();
    // What each of the window's controls says (session/ControlWords.h), by
    // the window's object name: JSON {name: {"name", "toolTip", "text" (on
    // the control or its caption, or null)}}, Portuguese
    // under the context "TForm1"; the page's controls say the same.
    static std::string controlWords();
    static std::string speedText(int ticks, int reached);
    static int timerIntervalMs() { return TickBatch::kTimerIntervalMs; }

    // One animation frame: what the page draws that changed since the last
    // frame(), for a cross-section whose plot is `chartColumns` pixels wide
    // and a head over time `headColumns` wide, as JSON:
    //   "chart" (only when something it draws changed): chartInfo()'s
    //     members, "comparing", "field" (the field under the curves,
    //     chart/FieldPicture.h: "left", "right", "surface", "barrier",
    //     "rootLine" or null, "drains" [[x, y], ...], "pooled" [from, to] or
    //     null), "barWidth", and the points of "bars" (the
    //     live water table thinned to the columns), "lines" (series 1..4)
    //     and "reference" (the kept run's two curves);
    //   "head" (likewise): hydrographInfo()'s members, and the points of
    //     "heads", "checkDays" and "referenceHeads", each reduced to the
    //     columns, so a long run's check-day dots cost no more to draw than
    //     a short one's;
    //   "reachedSpeed": the ticks per event reached while they fall short of
    //     the speed asked, else 0.
    // Points are [[offset, length] of x, [offset, length] of y] into
    // framePoints(), a Float64Array view valid until the next call into the
    // module: the page copies what it needs at once.
    std::string frame(int chartColumns, int headColumns);
    std::span<const double> framePoints() const { return framePoints_; }
    // The page's timer wake-up and what it changed: timerWake(nowMs), then takeUpdates().
    std::string wake(double nowMs);

    std::string chartInfo() const;
    std::span<const double> seriesX(int series) const;
    std::span<const double> seriesY(int series) const;
    std::span<const double> referenceCurveX(int curve) const;
    std::span<const double> referenceCurveY(int curve) const;
    std::string hydrographInfo() const;
    std::span<const double> hydrographX(int which);
    std::span<const double> hydrographY(int which);
    std::span<const double> hydrographColumnsX(int which, int columns);
    std::span<const double> hydrographColumnsY(int which, int columns);
    std::span<const double> barsX(int columns);
    std::span<const double> barsY(int columns);
    double barWidth(int columns);

    // The head over time's days. A gesture whose arguments are not numbers,
    // on a plot with no width, or a move with no drag started, is refused
    // (false) and changes nothing.
    void showLastCycles() { session_.hydrograph().showLastCycles(); }
    void showWholeRun() { daysGestures_.doubleClick(); }
    // `notches` of the wheel (positive away from the user: closer), the
    // pointer `atPx` from the left of a plot `widthPx` wide.
    bool zoomDays(double notches, double atPx, double widthPx) { return daysGestures_.zoom(notches, atPx, widthPx); }
    // A drag holds the days on show as it starts; each move says how far the
    // pointer has gone from where it started, rightwards positive.
    void startDaysDrag() { daysGestures_.startDrag(); }
    bool dragDays(double movedPx, double widthPx) { return daysGestures_.drag(movedPx, widthPx); }

    // For C++ front ends that need more than the page does (the trace tool).
    RunSession &session() { return session_; }
    const RunSession &session() const { return session_; }
    PageUpdates &updates() { return updates_; }

private:
    static std::string failure(const std::optional<std::string> &message) { return message.value_or(std::string()); }
    // How the panel and the caption word a failure of the analysis: plainly.
    PanelFailureWords plainFailureWords(const Translator &translate) const;
    // One timer event within `budgetMs` of the clock (none: the whole batch).
    int runEvent(double nowMs, double budgetMs);
    const TChartSeries *series(int index) const;
    void writeChartMembers(JsonText &json) const;
    void writeHydrographMembers(JsonText &json) const;
    void writeFramePoints(JsonText &json, std::span<const double> x, std::span<const double> y);
    // What the last frame() handed over was drawn from; a frame whose own
    // differs hands it over again.
    static constexpr int kChartSeriesCount = 5;
    struct ChartSeen {
        std::array<unsigned, kChartSeriesCount> series{};
        std::array<unsigned, 2> axes{};
        bool comparing = false;
        std::shared_ptr<const Hydrograph::Reference> reference;
        int columns = 0;
        std::string decimalSeparator;
        bool operator==(const ChartSeen &) const = default;
    };
    struct HeadSeen {
        std::pair<std::uint64_t, unsigned> heads{};
        std::pair<std::uint64_t, unsigned> checkDays{};
        unsigned levels = 0;
        unsigned axes = 0;
        DaysInView::Range days{};
        std::shared_ptr<const Hydrograph::Reference> reference;
        int columns = 0;
        bool operator==(const HeadSeen &) const = default;
    };
    ChartSeen chartSeen(int columns) const;
    HeadSeen headSeen(int columns) const;
    const ReferenceCurves::Curve *referenceCurve(int curve) const;
    HistoryCopy *history(int which);
    ColumnsCopy *columns(int which, int columns);
    // The bars as thinned for the last plot asked about.
    struct ThinnedBars {
        bool built = false;
        unsigned revision = 0;
        double columnWidth = 0;
        double width = 0;
        std::vector<double> x;
        std::vector<double> y;
    };
    const ThinnedBars &thinnedBars(int columns);

    PageUpdates updates_;
    RunSession session_;
    Clock clock_;
    double budgetMs_ = 8;
    bool withSteadyState_ = false;
    bool separatorAutomatic_ = false;
    std::optional<AnalysisReport> answer_;
    // Greyed by setComputing() (C++ front ends and tests), apart from the requests.
    bool computing_ = false;
    WorkerRequests<AnalysisInputs> analysisRequests_;
    WorkerRequests<DesignCurveRequest> curveRequests_;
    TimerCadence cadence_;
    int cadenceStarts_ = 0;  // the timer start the beat follows
    HistoryCopy heads_;
    HistoryCopy checkDays_;
    HistoryCopy referenceHeads_;
    // The kept run whose heads referenceHeads_ holds, kept alive while copied.
    std::shared_ptr<const Hydrograph::Reference> copiedReference_;
    ColumnsCopy headColumns_;
    ColumnsCopy checkDayColumns_;
    ColumnsCopy referenceColumns_;
    // The kept run whose heads referenceColumns_ holds, kept alive likewise.
    std::shared_ptr<const Hydrograph::Reference> columnsReference_;
    ThinnedBars bars_;
    DaysGestures daysGestures_{session_.hydrograph()};
    // Nothing is on the page before the first frame.
    std::optional<ChartSeen> chartShown_;
    std::optional<HeadSeen> headShown_;
    std::vector<double> framePoints_;
};

}  // namespace vadorim::web
