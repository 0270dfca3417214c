// SPDX-License-Identifier: GPL-3.0-or-later
// The session as the page drives it: what each call leaves for the page to
// show (the JSON of takeUpdates), the report that stays on screen until the
// page closes it, arguments from the page that are refused rather than
// followed, and the charts' data as the page reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "web/core/AnalysisJson.h"
#include "web/core/JsonText.h"
#include "chart/BarThinning.h"
#include "chart/Chart1Style.h"
#include "chart/HistoryColumns.h"
#include "web/core/WebSession.h"

namespace vadorim::web {
namespace {

constexpr int L = 0;
constexpr int K = 1;
constexpr int mi = 3;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A page that has just opened the session, with nothing left to take.
struct Page {
    Page()
    {
        session.formCreate();
        session.ligar();
        session.takeUpdates();
    }
    WebSession session{","};
};

using Call = std::function<void(WebSession &)>;
using Json = nlohmann::json;

struct UpdateCase {
    const char *name;
    std::vector<Call> calls;
    std::vector<std::string> updates;  // takeUpdates() after each call, in order
};

TEST(WebSession, EachCallLeavesWhatThePageMustShow)
{
    const UpdateCase cases[] = {
        {"the first tick: its time, its recharge and the controls shown",
         {[](WebSession &s) { s.timerEvent(10); }},
         {R"({"time":"0,00","count":"1","irrigationControls":true})"}},
        {"a batch of 10 shows its last tick's time once",
         {[](WebSession &s) { s.setTicksPerEvent(10); }, [](WebSession &s) { s.timerEvent(10); }},
         {"{}", R"({"time":"0,09","count":"1","irrigationControls":true})"}},
        {"a failure frames its box and is reported once; mended, the frame goes",
         {[](WebSession &s) { s.setInputText(mi, "0"); }, [](WebSession &s) { s.timerEvent(10); },
          [](WebSession &s) { s.reportClosed(); }, [](WebSession &s) { s.timerEvent(20); },
          [](WebSession &s) { s.setInputText(mi, "5"); }, [](WebSession &s) { s.timerEvent(30); }},
         {"{}",
          R"({"reports":["Floating point division by zero"],"failingInput":{"input":"mi","message":"Floating point division by zero"}})",
          "{}", "{}", R"({"failingInput":null})", R"({"time":"0,00","count":"1","irrigationControls":true})"}},
        {"rain hides the interval's controls; Desligar stops the timer, Ligar starts it",
         {[](WebSession &s) { s.chooseRain(true); }, [](WebSession &s) { s.timerEvent(10); },
          [](WebSession &s) { s.desligar(); }, [](WebSession &s) { s.ligar(); }},
         {"{}", R"({"time":"0,00","count":"1","irrigationControls":false})", R"({"timer":false})",
          R"({"timer":true})"}},
        {"Nova simulacao with the mode back to irrigation: the next tick starts at day 0",
         {[](WebSession &s) { s.timerEvent(10); }, [](WebSession &s) { s.timerEvent(20); },
          [](WebSession &s) { s.novaSimulacao(); }, [](WebSession &s) { s.timerEvent(30); }},
         {R"({"time":"0,00","count":"1","irrigationControls":true})", R"({"time":"0,01"})", "{}",
          R"({"time":"0,00","count":"1","irrigationControls":true})"}},
        {"a text the user typed reaches the page escaped, however odd",
         {[](WebSession &s) { s.setInputText(K, std::string("a\"b\\\n\0", 6)); },
          [](WebSession &s) { s.timerEvent(10); }},
         {"{}",
          R"({"reports":["'a\"b\\\n\\0' is not a valid floating point value"],"failingInput":{"input":"K","message":"'a\"b\\\n\\0' is not a valid floating point value"}})"}},
        {"keeping the run tells the page; a run without a tick has nothing to keep",
         {[](WebSession &s) { s.keepReference(); }, [](WebSession &s) { s.timerEvent(10); },
          [](WebSession &s) { s.keepReference(); }, [](WebSession &s) { s.clearReference(); }},
         {"{}", R"({"time":"0,00","count":"1","irrigationControls":true})", R"({"reference":true})",
          R"({"reference":true})"}},
    };
    for (const UpdateCase &c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        std::vector<std::string> taken;
        for (const Call &call : c.calls) {
            call(page.session);
            taken.push_back(page.session.takeUpdates());
        }
        EXPECT_EQ(taken, c.updates);
    }
}

TEST(WebSession, OpensWithTheDefaultsAndTheWindowsCreation)
{
    WebSession session(".");
    EXPECT_EQ(session.inputText(K), "0.5");
    EXPECT_EQ(session.takeUpdates(), "{}");
    session.formCreate();
    EXPECT_EQ(session.takeUpdates(), R"({"irrigationChecked":true,"timer":false})");
    session.ligar();
    EXPECT_EQ(session.takeUpdates(), R"({"timer":true})");
    EXPECT_EQ(session.analysisInputs(),
              R"({"texts":["38","0.5","10","5","7","1","1","3"],"rain":false,"decimalSeparator":".","conventions":{"meanFlowDepth":"soma-2","drainRadius":null,"decay":"termo"},"withSteadyState":false})");
}

TEST(WebSession, NoTickRunsWhileTheReportIsOnScreen)
{
    Page page;
    WebSession &s = page.session;
    s.setInputText(L, "abc");
    EXPECT_EQ(s.timerEvent(10), 0);
    EXPECT_TRUE(s.reportOnScreen());
    s.setInputText(L, "38");
    for (int k = 2; k < 6; ++k)
        EXPECT_EQ(s.timerEvent(10.0 * k), 0);
    EXPECT_EQ(s.takeUpdates(),
              R"({"reports":["'abc' is not a valid floating point value"],"failingInput":null})");
    s.reportClosed();
    EXPECT_FALSE(s.reportOnScreen());
    EXPECT_EQ(s.timerEvent(60), 1);
}

TEST(WebSession, TheTypingHoldRunsOnThePagesClock)
{
    Page page;
    WebSession &s = page.session;
    EXPECT_EQ(s.holdEndsAt(), -1);
    EXPECT_TRUE(s.typed(1000.75));
    EXPECT_EQ(s.holdEndsAt(), 2500);
    s.setInputText(L, "abc");
    s.timerEvent(1010);
    EXPECT_EQ(s.takeUpdates(), R"({"failingInput":{"input":"L","message":"'abc' is not a valid floating point value"}})");
    EXPECT_TRUE(s.timePassed(2499));
    EXPECT_EQ(s.takeUpdates(), "{}");
    EXPECT_TRUE(s.timePassed(2500));
    EXPECT_EQ(s.takeUpdates(), R"({"reports":["'abc' is not a valid floating point value"]})");
}

TEST(WebSession, ArgumentsThePageGetsWrongAreRefused)
{
    Page page;
    WebSession &s = page.session;
    for (const int input : {-1, 8, 1000}) {
        SCOPED_TRACE(input);
        EXPECT_FALSE(s.setInputText(input, "1"));
        EXPECT_EQ(s.inputText(input), "");
        EXPECT_EQ(s.readFailure(input), "");
    }
    for (const double time : {kNaN, kInfinity, -kInfinity, 1e300}) {
        SCOPED_TRACE(time);
        EXPECT_FALSE(s.typed(time));
        EXPECT_FALSE(s.timePassed(time));
        // The tick still runs; only the speed reached is not measured.
        EXPECT_EQ(s.timerEvent(time), 1);
    }
    EXPECT_FALSE(s.session().reports().held());
    for (const int ticks : {0, 3, -1, 1000}) {
        SCOPED_TRACE(ticks);
        EXPECT_FALSE(s.setTicksPerEvent(ticks));
    }
    EXPECT_EQ(s.ticksPerEvent(), 1);
    for (const int index : {-1, 5}) {
        EXPECT_TRUE(s.seriesX(index).empty());
        EXPECT_TRUE(s.seriesY(index).empty());
    }
    for (const int index : {-1, 2}) {
        EXPECT_TRUE(s.referenceCurveX(index).empty());
        EXPECT_TRUE(s.referenceCurveY(index).empty());
    }
    for (const int index : {-1, 3}) {
        EXPECT_TRUE(s.hydrographX(index).empty());
        EXPECT_TRUE(s.hydrographY(index).empty());
    }
    // The markers are drawn whole: only the heads are reduced to columns.
    for (const int index : {-1, 1, 3}) {
        EXPECT_TRUE(s.hydrographColumnsX(index, 500).empty());
        EXPECT_TRUE(s.hydrographColumnsY(index, 500).empty());
    }
    // No answer on show: no level over the run.
    s.showEquilibriumLevel({});
    EXPECT_FALSE(s.session().hydrograph().equilibrium());
    // Every input still reads as it did.
    EXPECT_EQ(s.inputText(L), "38");
    EXPECT_EQ(s.readFailure(mi), "");
}

TEST(WebSession, TheCrossSectionIsReadAsTheChartHoldsIt)
{
    Page page;
    WebSession &s = page.session;
    s.setTicksPerEvent(100);
    for (int k = 1; k <= 8; ++k)
        s.timerEvent(10.0 * k);
    const TChart &chart = s.session().chart();
    for (int series = 0; series < 5; ++series) {
        SCOPED_TRACE(series);
        const TChartSeries &held = chart.SeriesList(std::size_t(series));
        ASSERT_EQ(s.seriesX(series).size(), held.Count());
        EXPECT_TRUE(std::equal(s.seriesX(series).begin(), s.seriesX(series).end(), held.XValues().begin()));
        EXPECT_TRUE(std::equal(s.seriesY(series).begin(), s.seriesY(series).end(), held.YValues().begin()));
        EXPECT_NE(s.chartInfo().find("\"revision\":" + std::to_string(held.revision()) +
                                     ",\"points\":" + std::to_string(held.Count())),
                  std::string::npos);
    }
    EXPECT_EQ(s.chartInfo().substr(0, 39), R"({"axes":{"bottom":[0,38],"left":[-1,1]})");
    EXPECT_FALSE(s.seriesX(0).empty());
}

// The heads over time as the page copies them, call after call, must be what
// the history holds, through the merges of its buckets and a new run.
TEST(WebSession, TheHeadsOverTimeCopiedBitByBitAreTheHistorysOwn)
{
    Page page;
    WebSession &s = page.session;
    s.setTicksPerEvent(100);
    const auto expectCopyIsWhole = [&s](int which, const HeadHistory &history) {
        std::vector<double> days;
        std::vector<double> heads;
        history.forEachPoint(0, [&](const HeadHistory::Point &point) {
            days.push_back(point.x);
            heads.push_back(point.y);
        });
        const auto x = s.hydrographX(which);
        const auto y = s.hydrographY(which);
        ASSERT_EQ(std::vector<double>(x.begin(), x.end()), days);
        ASSERT_EQ(std::vector<double>(y.begin(), y.end()), heads);
    };
    const Hydrograph &hydrograph = s.session().hydrograph();
    for (int event = 1; event <= 400; ++event) {
        s.timerEvent(10.0 * event);
        if (event == 150) {
            s.keepReference();
            s.novaSimulacao();
        }
        // Read after some events only, as a page that skips frames does.
        if (event % 7 == 0 || event == 150 || event == 151) {
            SCOPED_TRACE(event);
            expectCopyIsWhole(0, hydrograph.heads());
            expectCopyIsWhole(1, hydrograph.checkDays());
            if (hydrograph.reference())
                expectCopyIsWhole(2, hydrograph.reference()->heads);
            else
                EXPECT_TRUE(s.hydrographX(2).empty());
        }
    }
    EXPECT_GT(hydrograph.heads().pointsPerBucket(), 1u) << "the run must be long enough for buckets to merge";
    EXPECT_NE(s.hydrographInfo().find("\"reference\":{\"texts\":[\"38\""), std::string::npos);
    s.clearReference();
    EXPECT_TRUE(s.hydrographX(2).empty());
    EXPECT_NE(s.hydrographInfo().find("\"reference\":null"), std::string::npos);
}

// The days on show as hydrographInfo() gives them to the page.
struct Shown {
    DaysInView::Range days;
    std::string mode;
};

Shown shown(const WebSession &s)
{
    const nlohmann::json info = nlohmann::json::parse(s.hydrographInfo());
    return {{info["days"][0].get<double>(), info["days"][1].get<double>()}, info["daysMode"].get<std::string>()};
}

// A page whose run has gone on for `days` days at 100 ticks per event.
struct RunPage : Page {
    explicit RunPage(int days)
    {
        session.setTicksPerEvent(100);
        for (int event = 1; event <= days; ++event)
            session.timerEvent(10.0 * event);
        session.takeUpdates();
    }
};

using Range = DaysInView::Range;

// The window's chart zooms by 0.85 a notch about the day under the pointer
// and moves the days with a drag; the page hands over pixels across an 800
// pixel plot and the core answers with the days the window would show.
TEST(WebSession, TheDaysOnShowFollowTheWindowsGestures)
{
    struct GestureCase {
        const char *name;
        std::function<bool(WebSession &)> gesture;
        bool accepted;
        std::function<Range(Range)> expected;  // from the whole run's days
        const char *mode;
    };
    const auto same = [](Range whole) { return whole; };
    const GestureCase cases[] = {
        {"a notch away from the user, mid-plot, comes closer about the middle",
         [](WebSession &s) { return s.zoomDays(1, 400, 800); }, true,
         [](Range w) {
             const double middle = (w.lower + w.upper) / 2;
             return Range{middle - 0.85 * w.width() / 2, middle + 0.85 * w.width() / 2};
         },
         "chosen"},
        {"two notches towards the user at the left edge widen from the left end",
         [](WebSession &s) { return s.zoomDays(-2, 0, 800); }, true,
         [](Range w) { return Range{w.lower, w.lower + w.width() / (0.85 * 0.85)}; }, "chosen"},
        {"a quarter of a notch at the right edge narrows towards it",
         [](WebSession &s) { return s.zoomDays(0.25, 800, 800); }, true,
         [](Range w) { return Range{w.upper - std::pow(0.85, 0.25) * w.width(), w.upper}; }, "chosen"},
        {"a drag a quarter of the plot to the right shows the days a quarter earlier",
         [](WebSession &s) {
             s.startDaysDrag();
             return s.dragDays(100, 800) && s.dragDays(200, 800);
         },
         true, [](Range w) { return Range{w.lower - w.width() / 4, w.upper - w.width() / 4}; }, "chosen"},
        {"a drag that comes back to where it began keeps the whole run followed",
         [](WebSession &s) {
             s.startDaysDrag();
             return s.dragDays(0, 800);
         },
         true, same, "wholeRun"},
        {"Ver tudo after a zoom shows the whole run again",
         [](WebSession &s) {
             s.zoomDays(3, 100, 800);
             s.showWholeRun();
             return true;
         },
         true, same, "wholeRun"},
        {"a move with no drag started is refused", [](WebSession &s) { return s.dragDays(200, 800); }, false, same,
         "wholeRun"},
        {"a wheel that is not a number is refused", [](WebSession &s) { return s.zoomDays(kNaN, 400, 800); }, false,
         same, "wholeRun"},
        {"a pointer that is not a number is refused", [](WebSession &s) { return s.zoomDays(1, kInfinity, 800); },
         false, same, "wholeRun"},
        {"a plot with no width is refused", [](WebSession &s) { return s.zoomDays(1, 0, 0); }, false, same,
         "wholeRun"},
        {"a drag across a plot with no width is refused",
         [](WebSession &s) {
             s.startDaysDrag();
             return s.dragDays(10, -5);
         },
         false, same, "wholeRun"},
    };
    for (const GestureCase &c : cases) {
        SCOPED_TRACE(c.name);
        RunPage page(60);
        const Shown before = shown(page.session);
        ASSERT_EQ(before.mode, "wholeRun");
        EXPECT_EQ(c.gesture(page.session), c.accepted);
        const Shown after = shown(page.session);
        const Range expected = c.expected(before.days);
        EXPECT_NEAR(after.days.lower, expected.lower, 1e-9 * before.days.width());
        EXPECT_NEAR(after.days.upper, expected.upper, 1e-9 * before.days.width());
        EXPECT_EQ(after.mode, c.mode);
    }
}

TEST(WebSession, ChosenDaysStayWhileTheLastCyclesFollowTheRun)
{
    RunPage page(60);
    WebSession &s = page.session;
    const auto today = [&s] { return s.session().hydrograph().heads().lastX(); };
    // "Últimos ciclos": five intervals of TR = 7 days, today among them.
    s.showLastCycles();
    for (int event = 61; event <= 75; ++event) {
        const Shown now = shown(s);
        EXPECT_EQ(now.mode, "lastCycles");
        EXPECT_NEAR(now.days.width(), 5 * 7, 1e-9);
        EXPECT_LE(now.days.lower, today());
        EXPECT_GE(now.days.upper, today());
        s.timerEvent(10.0 * event);
    }
    EXPECT_GT(shown(s).days.lower, 60 - 35) << "the last cycles moved on with the run";

    // Zoomed, the days stay where they were put while the run goes on.
    ASSERT_TRUE(s.zoomDays(2, 300, 800));
    const Shown chosen = shown(s);
    for (int event = 76; event <= 120; ++event)
        s.timerEvent(10.0 * event);
    EXPECT_EQ(shown(s).days, chosen.days);
    EXPECT_EQ(shown(s).mode, "chosen");

    // A new run shows the whole of it; the last cycles, once chosen, follow it.
    s.novaSimulacao();
    EXPECT_EQ(shown(s).mode, "wholeRun");
    s.showLastCycles();
    s.novaSimulacao();
    s.timerEvent(2000);
    EXPECT_EQ(shown(s).mode, "lastCycles");
    EXPECT_EQ(shown(s).days, (Range{0, 35}));

    // In rain there is no interval to count: the last cycles are the whole run.
    s.desligar();
    s.chooseRain(true);
    s.novaSimulacao();
    s.ligar();
    s.timerEvent(3000);
    s.showWholeRun();
    const Range whole = shown(s).days;
    s.showLastCycles();
    EXPECT_EQ(shown(s).days, whole);
}

// The heads the page draws, call after call, are what the window's
// reduction to the plot's columns makes of the history at that moment,
// through zooms, resizes, merges of the history's buckets, a kept run and a
// new run; however long the run, a few points a column.
TEST(WebSession, TheHeadsOverTimeAreDrawnReducedToThePlotsColumns)
{
    Page page;
    WebSession &s = page.session;
    s.setTicksPerEvent(100);
    const Hydrograph &hydrograph = s.session().hydrograph();
    const auto expectReduced = [&](int which, const HeadHistory *history, int columns) {
        std::vector<double> days;
        std::vector<double> heads;
        if (history != nullptr) {
            HistoryColumns fresh;
            fresh.update(*history, hydrograph.shownDays(), columns);
            for (const HeadHistory::Point &point : fresh.points()) {
                days.push_back(point.x);
                heads.push_back(point.y);
            }
        }
        const auto x = s.hydrographColumnsX(which, columns);
        const std::vector<double> drawnDays(x.begin(), x.end());
        const auto y = s.hydrographColumnsY(which, columns);
        ASSERT_EQ(drawnDays, days);
        ASSERT_EQ(std::vector<double>(y.begin(), y.end()), heads);
        EXPECT_LE(days.size(), 4 * std::size_t(columns) + 2);
    };
    int columns = 640;
    for (int event = 1; event <= 3000; ++event) {
        s.timerEvent(10.0 * event);
        if (event == 700)
            s.zoomDays(4, 200, 640);
        if (event == 900)
            s.showLastCycles();
        if (event == 1200)
            columns = 1000;
        if (event == 1500) {
            s.keepReference();
            s.setInputText(K, "0,8");
            s.novaSimulacao();
        }
        if (event == 2200) {
            s.startDaysDrag();
            s.dragDays(-90, 1000);
        }
        if (event == 2600)
            s.showWholeRun();
        // Read after some events only, as a page that skips frames does.
        if (event % 13 == 0 || event == 1500 || event == 1501) {
            SCOPED_TRACE(event);
            expectReduced(0, &hydrograph.heads(), columns);
            expectReduced(2, hydrograph.reference() ? &hydrograph.reference()->heads : nullptr, columns);
        }
    }
    EXPECT_GT(hydrograph.heads().pointsPerBucket(), 1u) << "the run must be long enough for buckets to merge";
    // Another kept run, as long as the one before but of other heads.
    s.keepReference();
    ASSERT_EQ(hydrograph.reference()->heads.pointCount(), 1500u * 100);
    expectReduced(2, &hydrograph.reference()->heads, columns);
    s.clearReference();
    EXPECT_TRUE(s.hydrographColumnsX(2, columns).empty());
}

// The bars the page draws are the window's: thinned for the plot's columns
// over the bottom axis, each as wide as its share of the spacing or one
// column, whichever is wider; they follow the run and the plot's width.
TEST(WebSession, TheBarsAreThinnedAsTheWindowThinsThem)
{
    struct BarCase {
        const char *name;
        const char *spacing;  // L, m
        int columns;
    };
    const BarCase cases[] = {
        {"the default spacing on a wide plot", "38", 800},
        {"the default spacing on a plot of one column", "38", 1},
        {"a plot wider than there are bars keeps them all", "38", 100000},
        {"a plot of no width counts as one column", "38", 0},
        {"a long spacing", "10000", 700},
    };
    for (const BarCase &c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        WebSession &s = page.session;
        s.setInputText(L, c.spacing);
        s.novaSimulacao();
        const TChart &chart = s.session().chart();
        const TChartSeries &live = chart.SeriesList(0);
        for (int event = 1; event <= 3; ++event) {
            s.timerEvent(10.0 * event);
            // The plot's width asked for, then another, as a page resized.
            for (const int columns : {c.columns, 300}) {
                const double columnWidth =
                    (chart.BottomAxis.Maximum() - chart.BottomAxis.Minimum()) / std::max(columns, 1);
                std::vector<double> x;
                std::vector<double> y;
                thinBars(live.XValues(), live.YValues(), columnWidth, [&](double bx, double by) {
                    x.push_back(bx);
                    y.push_back(by);
                });
                const auto drawnX = s.barsX(columns);
                ASSERT_EQ(std::vector<double>(drawnX.begin(), drawnX.end()), x);
                const auto drawnY = s.barsY(columns);
                ASSERT_EQ(std::vector<double>(drawnY.begin(), drawnY.end()), y);
                EXPECT_LE(x.size(), 2 * std::size_t(std::max(columns, 1)) + 2);
                const auto all = live.XValues();
                const double share =
                    chart1::seriesStyle(0).barWidthRatio * (all.back() - all.front()) / double(all.size() - 1);
                EXPECT_DOUBLE_EQ(s.barWidth(columns), std::max(share, columnWidth));
            }
        }
    }
}

}  // namespace
}  // namespace vadorim::web

namespace vadorim::web {
namespace {

// The panel's answer for the session's inputs as they stand, as the worker gives it.
std::string answerFor(const WebSession &s)
{
    return analysisJson(s.inputs());
}

// The curve asked for follows the window: none until the panel answers the
// inputs but for L, its range around L as typed and the largest spacing.
TEST(WebSession, TheDesignCurveIsAskedForAsTheWindowAsksForIt)
{
    WebSession s(",");
    const std::string answer = answerFor(s);
    const struct {
        const char *name;
        std::function<void(WebSession &)> change;
        std::string answer;
        std::string request;
    } cases[] = {
        {"the inputs answered: 1 m to 80 m, around 38 m", [](WebSession &) {}, answer,
         R"({"inputs":{"texts":["","0,5","10","5","7","1","1","3"],"rain":false,"decimalSeparator":",","conventions":{"meanFlowDepth":"soma-2","drainRadius":null,"decay":"termo"},"withSteadyState":false},"first":1,"last":80,"count":80})"},
        {"L retyped: the range follows L, the answer for 38 m still serves",
         [](WebSession &w) { w.setInputText(L, "45"); }, answer,
         R"({"inputs":{"texts":["","0,5","10","5","7","1","1","3"],"rain":false,"decimalSeparator":",","conventions":{"meanFlowDepth":"soma-2","drainRadius":null,"decay":"termo"},"withSteadyState":false},"first":1,"last":100,"count":100})"},
        {"K changed: not until the panel answers it", [](WebSession &w) { w.setInputText(K, "0,6"); }, answer, "null"},
        {"rain chosen: not until the panel answers it", [](WebSession &w) { w.chooseRain(true); }, answer, "null"},
        {"no answer yet", [](WebSession &) {}, "null", "null"},
        {"an answer that does not read", [](WebSession &) {}, "{\"inputs\":", "null"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WebSession page(",");
        page.showAnswer(c.answer);
        c.change(page);
        EXPECT_EQ(page.designCurveRequest(), c.request);
    }
}

TEST(WebSession, TheCurvesMarksAreTheLargestSpacingAndTheDotAtL)
{
    WebSession s(",");
    const std::string answer = answerFor(s);
    s.showAnswer(answer);
    // The dot at the panel's hN* (0,424 m), above the curve's highest head here: the axis fits it.
    const std::string shown = s.designCurveMarks(0.4);
    EXPECT_EQ(shown.substr(0, shown.find(R"(,"head")")),
              R"({"largest":33.490000000000002,"largestFigure":"33,49","dot":{"spacing":38)");
    EXPECT_NE(shown.find(R"("headAxis":[0,0.48779)"), std::string::npos) << shown;
    // While a new answer is awaited the dot goes; the largest spacing stays while only L changes.
    s.setInputText(L, "20");
    s.setComputing(true);
    EXPECT_EQ(s.designCurveMarks(2),
              R"({"largest":33.490000000000002,"largestFigure":"33,49","dot":null,"headAxis":[0,2.2999999999999998]})");
    s.setInputText(K, "0,6");
    EXPECT_EQ(s.designCurveMarks(kNaN), R"({"largest":null,"largestFigure":null,"dot":null,"headAxis":[0,1]})");
    s.setComputing(false);
    s.showAnswer("null");
    EXPECT_EQ(s.designCurveMarks(0), R"({"largest":null,"largestFigure":null,"dot":null,"headAxis":[0,1]})");
    // So high that the room above would overflow: the axis stops at the top.
    EXPECT_EQ(s.designCurveMarks(1.6e308), R"({"largest":null,"largestFigure":null,"dot":null,"headAxis":[0,1.6e+308]})");
}

// The caption of the inputs as they stand, in the page's words: the panel's
// answer only while it answers them.
TEST(WebSession, TheHandoutCaptionIsTheWindowsForTheInputsAsTheyStand)
{
    WebSession s(",");
    const std::string answer = answerFor(s);
    std::vector<std::string> asked;
    const Translator english = [&asked](const char *context, const char *text) {
        asked.push_back(std::string(context) + "|" + text);
        return std::string(text) == "dd/MM/yyyy" ? std::string("yyyy-MM-dd") : std::string(text);
    };
    const std::string made = "Feito com o Vadorim " + WebSession::version() + " em 2025-03-07";
    const std::string inputs =
        "Entradas: L (m) = 38; K (m/d) = 0,5; R (mm) = 10; mi (%) = 5; D (m) = 1; P (m) = 1; N (dias) = 3; TR = 7";
    s.showAnswer(answer);
    EXPECT_EQ(s.handoutCaption(english, 2025, 3, 7),
              "[" + jsonString(inputs) + ",\"Modo: Irrigação\"," +
                  jsonString("Equilíbrio dinâmico: Não atende; h após a irrigação = 0,494 m; h no dia N = 0,424 m; "
                             "Maior espaçamento que atende: 33,49 m") +
                  "," + jsonString(made) + "]");
    EXPECT_NE(std::find(asked.begin(), asked.end(), "vadorim::HandoutCaption|dd/MM/yyyy"), asked.end());
    const std::string computing = "\"Equilíbrio dinâmico: ainda em cálculo para estas entradas\"";
    s.showAnswer("null");
    EXPECT_NE(s.handoutCaption(english, 2025, 3, 7).find(computing), std::string::npos);
    s.showAnswer(answer);
    s.chooseRain(true);
    const std::string rain = s.handoutCaption(english, 2025, 3, 7);
    EXPECT_NE(rain.find("\"Modo: Chuva\"," + computing), std::string::npos) << rain;
    // The version is the program's: digits and points.
    EXPECT_FALSE(WebSession::version().empty());
    EXPECT_EQ(WebSession::version().find_first_not_of("0123456789."), std::string::npos);
}

// The settings group's choice is put in force for the run and the analysis,
// or refused whole with the reason, the choice before left in force.
TEST(WebSession, AModelChoiceIsPutInForceOrRefusedWhole)
{
    const ModelConventions textbook{MeanFlowDepth::QuarterMeanHead, 0.18, HeadDecay::DummSeries};
    const struct {
        const char *name;
        const char *meanFlowDepth;
        bool equivalentDepth;
        const char *drainRadius;
        const char *decay;
        std::string refused;
        ModelConventions inForce;  // after the choice, from the textbook's
    } cases[] = {
        {"the original again", "soma-2", false, "0,18", "termo", "", ModelConventions{}},
        {"a radius typed but left off", "zero", false, "abc", "termo", "", {MeanFlowDepth::DepthOnly, std::nullopt, HeadDecay::SingleTerm}},
        {"the equivalent depth on", "h0-2", true, "0,25", "serie", "",
         {MeanFlowDepth::HalfStartHead, 0.25, HeadDecay::DummSeries}},
        {"a radius of 0", "soma-2", true, "0", "termo",
         "O raio do dreno r0 deve ser um número maior que 0, com , como separador decimal.", textbook},
        {"a radius with the other separator", "soma-2", true, "0.1", "termo",
         "O raio do dreno r0 deve ser um número maior que 0, com , como separador decimal.", textbook},
        {"a mean flow depth of no name", "soma-3", false, "", "termo", "no convention is named 'soma-3'", textbook},
        {"a decay of no name", "soma-2", false, "", "Termo", "no convention is named 'Termo'", textbook},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WebSession page(",");
        ASSERT_EQ(page.chooseModel("soma-4", true, "0,18", "serie", true, {}), "");
        EXPECT_EQ(page.chooseModel(c.meanFlowDepth, c.equivalentDepth, c.drainRadius, c.decay, false, {}), c.refused);
        EXPECT_EQ(page.session().simulation().conventions(), c.inForce);
        EXPECT_EQ(page.inputs().conventions, c.inForce);
        EXPECT_EQ(page.inputs().withSteadyState, !c.refused.empty());
        const Json shown = Json::parse(page.modelChoice());
        EXPECT_EQ(shown["equivalentDepth"], c.inForce.drainRadius.has_value());
        EXPECT_EQ(shown["meanFlowDepth"], std::string(nameOf(c.inForce.meanFlowDepth).key));
    }
}

TEST(WebSession, TheModelChoiceIsShownWithItsChoicesAndTheRadiusInTheInputsNotation)
{
    WebSession page(".");
    Json shown = Json::parse(page.modelChoice());
    EXPECT_EQ(shown["drainRadius"], "0.1");  // the radius first offered
    EXPECT_EQ(shown["decay"], "termo");
    EXPECT_EQ(shown["withSteadyState"], false);
    ASSERT_EQ(shown["meanFlowDepthChoices"].size(), 4u);
    EXPECT_EQ(shown["meanFlowDepthChoices"][1]["key"], "soma-4");
    EXPECT_EQ(shown["meanFlowDepthChoices"][1]["label"], "D + (h0 + ht)/4: notas de curso brasileiras");
    EXPECT_EQ(shown["decayChoices"][1]["key"], "serie");

    ASSERT_EQ(page.chooseModel("soma-2", true, "0.075", "termo", false, {}), "");
    page.setDecimalSeparator(",");
    shown = Json::parse(page.modelChoice());
    EXPECT_EQ(shown["drainRadius"], "0,075");
    // The refusal is worded by the page's translation.
    const Translator english = [](const char *, const char *text) {
        return std::string(text).rfind("O raio", 0) == 0 ? std::string("r0 must be above 0 (%1)") : std::string(text);
    };
    EXPECT_EQ(page.chooseModel("soma-2", true, "-1", "termo", false, english), "r0 must be above 0 (,)");
}

// The panel's texts are the core's for the answer on show, as the window's
// panel shows them; the page only puts them in place.
TEST(WebSession, ThePanelsWordsAreTheCoresForTheAnswerOnShow)
{
    constexpr int N = 7;
    const struct {
        const char *name;
        Call change;  // to the inputs the answer is for
        std::string h0Caption, h0, hCheckDay, verdict, verdictText, spacingLine, spacingToUse;
        std::vector<std::string> notes;
        bool failed;
    } cases[] = {
        {"the defaults", [](WebSession &) {}, "h após a irrigação", "0,494 m", "0,424 m", "fails", "Não atende",
         "Maior espaçamento que atende: 33,49 m", "33,49", {}, false},
        {"K does not read: said once for both questions, plainly", [](WebSession &w) { w.setInputText(K, "x"); },
         "h após a irrigação", "—", "—", "none", "—", "Maior espaçamento que atende: —", "",
         {"Condutividade hidráulica K (m/dia): “x” não é um número. Use algarismos, o separador decimal “,” e, se "
          "quiser, um expoente como em 2e3."},
         true},
        {"a field that cannot exist: named, and no spacing either", [](WebSession &w) { w.setInputText(mi, "-1"); },
         "h após a irrigação", "—", "—", "none", "—", "Maior espaçamento que atende: —", "",
         {"mi: mi deve ser maior que 0."}, true},
        {"an impossible spacing alone keeps the largest one, for Usar", [](WebSession &w) { w.setInputText(L, "-3"); },
         "h após a irrigação", "—", "—", "none", "—", "Maior espaçamento que atende: 33,49 m", "33,49",
         {"L: L deve ser maior que 0."}, true},
        {"the check-day never comes", [](WebSession &w) { w.setInputText(N, "8"); }, "h após a irrigação", "0,494 m",
         "—", "noVerdict", "Sem veredito", "Maior espaçamento que atende: —", "",
         {"O dia N (8) nunca chega: a irrigação vem antes (TR = 7)."}, false},
        {"rain", [](WebSession &w) { w.chooseRain(true); }, "h após a chuva", "0,200 m", "0,182 m", "meets", "Atende",
         "Maior espaçamento que atende: ≥ 100 km", "",
         {"Chuva: uma só recarga, sem equilíbrio dinâmico nem irrigações seguintes; o veredito vale para o dia N após a chuva."},
         false},
        {"a textbook's model with the steady state",
         [](WebSession &w) { ASSERT_EQ(w.chooseModel("soma-4", false, "", "termo", true, {}), ""); },
         "h após a irrigação", "0,561 m", "0,501 m", "fails", "Não atende", "Maior espaçamento que atende: 31,33 m",
         "31,33",
         {"Modelo: Deq = D + (h0 + ht)/4; 1,16·e^(−αt)", "Regime permanente (Hooghoudt, r0 = 0,1 m): 32,01 m",
          "Descarga máxima: 1,84 mm/dia"},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WebSession page(",");
        c.change(page);
        page.showAnswer(answerFor(page));
        const Json words = Json::parse(page.panelWords({}));
        EXPECT_EQ(words["h0Caption"], c.h0Caption);
        EXPECT_EQ(words["h0"], c.h0);
        EXPECT_EQ(words["hCheckDay"], c.hCheckDay);
        EXPECT_EQ(words["verdict"], c.verdict);
        EXPECT_EQ(words["verdictText"], c.verdictText);
        EXPECT_EQ(words["spacingLine"], c.spacingLine);
        EXPECT_EQ(words["spacingToUse"], c.spacingToUse);
        EXPECT_EQ(words["notes"], Json(c.notes));
        EXPECT_EQ(words["failed"], c.failed);
    }

    // No answer, or one that does not read: every figure "—".
    WebSession page(",");
    for (const std::string bytes : {"null", "{\"inputs\":"}) {
        page.showAnswer(bytes);
        const Json words = Json::parse(page.panelWords({}));
        EXPECT_EQ(words["h0"], "—");
        EXPECT_EQ(words["verdict"], "none");
        EXPECT_EQ(words["notes"], Json::array());
    }
}

// The settled check-day head is drawn over the run while the answer on show
// is not greyed, labelled in the page's words.
TEST(WebSession, TheEquilibriumLevelFollowsTheAnswerOnShow)
{
    WebSession page(",");
    page.showAnswer(answerFor(page));
    const Translator english = [](const char *, const char *text) {
        return std::string(text) == "equilíbrio no dia " ? std::string("equilibrium on day ") : std::string(text);
    };
    page.showEquilibriumLevel(english);
    const auto &level = page.session().hydrograph().equilibrium();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->label, "equilibrium on day 3");
    EXPECT_EQ(level->head, *readAnalysisReportJson(answerFor(page))->equilibrium->hCheckDay);
    page.setComputing(true);
    page.showEquilibriumLevel(english);
    EXPECT_FALSE(page.session().hydrograph().equilibrium());
    page.setComputing(false);
    page.chooseRain(true);
    page.showAnswer(answerFor(page));
    page.showEquilibriumLevel({});
    ASSERT_TRUE(page.session().hydrograph().equilibrium());
    EXPECT_EQ(page.session().hydrograph().equilibrium()->label, "h no dia 3 após a chuva");
}

// The answer counts for the export and the caption only while it answers the
// inputs as they stand and no newer one is awaited.
TEST(WebSession, AnAnswerIsInForceOnlyForTheInputsAsTheyStand)
{
    WebSession page(",");
    EXPECT_FALSE(page.answerInForce());
    page.showAnswer(answerFor(page));
    EXPECT_TRUE(page.answerInForce());
    page.setComputing(true);
    EXPECT_FALSE(page.answerInForce());
    page.setComputing(false);
    page.setInputText(K, "0,6");
    EXPECT_FALSE(page.answerInForce());
    page.setInputText(K, "0,5");
    EXPECT_TRUE(page.answerInForce());
}

// The note under a curve is worded by the page's session from the curve's
// own bytes, as the window words it; nothing for a text that is not a curve.
TEST(WebSession, TheCurvesNoteIsWordedFromTheCurvesBytes)
{
    WebSession page(",");
    page.setInputText(7, "8");  // N after TR: the check-day never comes
    const std::string curve = designCurveJson(page.inputs(), DesignCurveRange{10, 50, 5});
    EXPECT_EQ(page.curveNote(curve, {}), "O dia N (8) nunca chega: a irrigação vem antes (TR = 7)");
    page.setInputText(7, "3");
    EXPECT_EQ(page.curveNote(designCurveJson(page.inputs(), DesignCurveRange{10, 50, 5}), {}), "");
    // The whole curve refused: a count of one point.
    EXPECT_EQ(page.curveNote(designCurveJson(page.inputs(), DesignCurveRange{10, 50, 1}), {}).substr(0, 3), "L: ");
    for (const std::string notACurve : {"null", "{\"note\":{\"kind\":\"other\"}}", "[", ""})
        EXPECT_EQ(page.curveNote(notACurve, {}), "") << notACurve;
}

// A curve that fails on a text that does not read says so plainly on the
// page, as its panel does, never in the platform's English.
TEST(WebSession, TheCurvesNoteSaysAFailingTextPlainly)
{
    const struct {
        int input;
        const char *text;
        const char *said;  // what the plain words quote
    } cases[] = {
        {1, "abc", "“abc”"},
        {3, "", "vazia"},
        {2, "1e400", "“1e400”"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        WebSession page(",");
        page.setInputText(c.input, c.text);
        const std::string note = page.curveNote(designCurveJson(page.inputs(), DesignCurveRange{10, 50, 5}), {});
        EXPECT_NE(note.find(c.said), std::string::npos) << note;
        EXPECT_EQ(note.find("floating point"), std::string::npos) << note;
        EXPECT_EQ(note.find("Floating point"), std::string::npos) << note;
    }
}

// The page draws with its own table of looks: the run's curves in the
// page's pens, a line's legend sample in its legend pen, the bars' in their
// own colour, each pen by its name, and the field's fills.
TEST(WebSession, TheChartsLooksAreThePagesTable)
{
    const Json style = Json::parse(WebSession::chartStyle());
    ASSERT_EQ(style["series"].size(), 5u);
    const Json &bars = style["series"][0];
    EXPECT_EQ(bars["bars"], true);
    EXPECT_EQ(bars["legendColour"], bars["colour"]);
    const Json &checkDay = style["series"][3];  // LF (N): red dashes, on the page
    EXPECT_EQ(checkDay["colour"], "rgb(190, 30, 0)");
    EXPECT_EQ(checkDay["legendColour"], "rgb(190, 30, 0)");
    EXPECT_EQ(checkDay["pen"], "dash");
    const Json &drains = style["series"][4];
    EXPECT_EQ(drains["pen"], "smallDots");
    EXPECT_EQ(drains["pointRadius"], chart1::seriesStyle(4).pointHalfSize);
    EXPECT_EQ(drains["valueMarks"], true);
    EXPECT_EQ(style["rootZone"], Json::parse(R"x({"colour":"rgb(0, 110, 55)","width":3,"pen":"dot"})x"));
    EXPECT_EQ(style["equilibrium"]["pen"], "dash");
    EXPECT_EQ(style["checkDay"]["colour"], checkDay["colour"]);
    EXPECT_EQ(style["leftAxis"]["title"], "profundidade/altura (m)");
    EXPECT_DOUBLE_EQ(style["referenceAlpha"].get<double>(), 90.0 / 255.0);
    EXPECT_EQ(style["field"]["soil"], "rgb(237, 226, 204)");
    EXPECT_DOUBLE_EQ(style["field"]["airShare"].get<double>(), 0.12);
}

// The page asks for one frame() per animation frame: each hands over what
// changed since the last, and only that.
TEST(WebSession, AFrameHandsOverWhatChangedSinceTheLast)
{
    struct Case {
        const char *name;
        Call change;
        int chartColumns;
        int headColumns;
        bool chart;
        bool head;
    };
    const Case cases[] = {
        {"nothing", [](WebSession &) {}, 400, 300, false, false},
        {"a tick: the water table and the head over time", [](WebSession &s) { s.timerEvent(10); }, 400, 300, true,
         true},
        {"a wider cross-section", [](WebSession &) {}, 500, 300, true, false},
        {"a wider head over time", [](WebSession &) {}, 400, 301, false, true},
        {"a turn of the wheel", [](WebSession &s) { s.zoomDays(1, 100, 300); }, 400, 300, false, true},
        {"a run kept for comparison", [](WebSession &s) { s.keepReference(); }, 400, 300, true, true},
        {"another decimal separator, for the drains' marks", [](WebSession &s) { s.setDecimalSeparator("."); }, 400,
         300, true, false},
        {"a text typed, with no tick yet", [](WebSession &s) { s.setInputText(L, "40"); }, 400, 300, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        page.session.setTicksPerEvent(10);
        for (int k = 0; k < 3; ++k)
            page.session.timerEvent(10.0 * k);
        const Json first = Json::parse(page.session.frame(400, 300));
        EXPECT_TRUE(first.contains("chart"));
        EXPECT_TRUE(first.contains("head"));
        c.change(page.session);
        const Json next = Json::parse(page.session.frame(c.chartColumns, c.headColumns));
        EXPECT_EQ(next.contains("chart"), c.chart);
        EXPECT_EQ(next.contains("head"), c.head);
        // And then nothing more, until something changes again.
        const Json after = Json::parse(page.session.frame(c.chartColumns, c.headColumns));
        EXPECT_FALSE(after.contains("chart"));
        EXPECT_FALSE(after.contains("head"));
    }
}

TEST(WebSession, AFramesPointsAreTheChartsOwnInOneBlock)
{
    Page page;
    page.session.setTicksPerEvent(100);
    for (int k = 0; k < 8; ++k)
        page.session.timerEvent(10.0 * k);
    page.session.keepReference();
    page.session.timerEvent(100);
    WebSession &s = page.session;
    const Json frame = Json::parse(s.frame(350, 280));
    const std::vector<double> block(s.framePoints().begin(), s.framePoints().end());
    const auto numbers = [&](const Json &at) {
        const std::size_t offset = at[0];
        const std::size_t length = at[1];
        EXPECT_LE(offset + length, block.size());
        return std::vector<double>(block.begin() + std::ptrdiff_t(offset),
                                   block.begin() + std::ptrdiff_t(offset + length));
    };
    const auto same = [&](const Json &points, std::span<const double> x, std::span<const double> y) {
        EXPECT_EQ(numbers(points[0]), std::vector<double>(x.begin(), x.end()));
        EXPECT_EQ(numbers(points[1]), std::vector<double>(y.begin(), y.end()));
    };
    const Json &chart = frame["chart"];
    same(chart["bars"], s.barsX(350), s.barsY(350));
    EXPECT_EQ(chart["barWidth"].get<double>(), s.barWidth(350));
    for (int k = 1; k < 5; ++k)
        same(chart["lines"][k - 1], s.seriesX(k), s.seriesY(k));
    for (int c = 0; c < 2; ++c)
        same(chart["reference"][c], s.referenceCurveX(c), s.referenceCurveY(c));
    EXPECT_FALSE(chart["reference"][0][0][1].get<int>() == 0);
    EXPECT_EQ(chart["axes"], Json::parse(s.chartInfo())["axes"]);
    // The field under the curves, read off the same chart.
    const Json &field = chart["field"];
    EXPECT_EQ(field["surface"], chart["axes"]["left"][1]);
    EXPECT_EQ(field["barrier"], chart["axes"]["left"][0]);
    EXPECT_EQ(field["right"], chart["axes"]["bottom"][1]);
    EXPECT_EQ(field["rootLine"].get<double>(), s.seriesY(2)[0]);
    EXPECT_EQ(field["drains"], Json::parse("[[0, 0], [38, 0]]"));
    EXPECT_TRUE(field["pooled"].is_null());  // the default field stays below its surface
    const Json &head = frame["head"];
    same(head["heads"], s.hydrographColumnsX(0, 280), s.hydrographColumnsY(0, 280));
    same(head["checkDays"], s.hydrographColumnsX(1, 280), s.hydrographColumnsY(1, 280));
    same(head["referenceHeads"], s.hydrographColumnsX(2, 280), s.hydrographColumnsY(2, 280));
    EXPECT_EQ(head["days"], Json::parse(s.hydrographInfo())["days"]);
}

// After a long run the check-day dots come reduced to the plot's columns, as
// the heads do: a few a column, each one of the run's own check-day heads.
TEST(WebSession, ALongRunsCheckDaysComeReducedToTheColumns)
{
    Page page;
    WebSession &s = page.session;
    s.setTicksPerEvent(100);
    for (int k = 0; k < 200; ++k)
        s.timerEvent(10.0 * k);  // 200 days: 29 irrigations
    const int columns = 3;
    const Json frame = Json::parse(s.frame(350, columns));
    const std::vector<double> block(s.framePoints().begin(), s.framePoints().end());
    const Json &at = frame["head"]["checkDays"];
    const std::size_t shown = at[0][1];
    const std::vector<double> allX(s.hydrographX(1).begin(), s.hydrographX(1).end());
    const std::vector<double> allY(s.hydrographY(1).begin(), s.hydrographY(1).end());
    ASSERT_GT(allX.size(), std::size_t(4 * columns + 2));
    EXPECT_LE(shown, std::size_t(4 * columns + 2));
    EXPECT_GE(shown, std::size_t(columns));
    for (std::size_t k = 0; k < shown; ++k) {
        const double x = block[std::size_t(at[0][0]) + k];
        const double y = block[std::size_t(at[1][0]) + k];
        const auto found = std::find(allX.begin(), allX.end(), x);
        ASSERT_NE(found, allX.end()) << x;
        EXPECT_EQ(allY[std::size_t(found - allX.begin())], y);
    }
}

}  // namespace
}  // namespace vadorim::web
