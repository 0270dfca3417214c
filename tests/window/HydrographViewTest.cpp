// SPDX-License-Identifier: GPL-3.0-or-later
// The head-over-time chart on screen: one repaint per batch of changes, only
// the new tail handed to QCustomPlot and repainted, the whole line again after
// the history thinned itself, the screen after many such repaints, the levels
// with their legend and label, a new run emptied, the picture in the
// cross-section's colours, and the time axis zoomed by the wheel, moved by a
// drag, restored by a double-click and following the last cycles.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

#include "chart/HistoryColumns.h"
#include "chart/Hydrograph.h"
#include "plot/HydrographView.h"
#include "plot/MarkerGraph.h"
#include "tests/window/PaintSpy.h"

namespace vadorim::testing {
namespace {

using Point = HeadHistory::Point;

class HydrographViewTest : public ::testing::Test {
protected:
    explicit HydrographViewTest(std::size_t buckets = HeadHistory::kDefaultMaxBuckets)
        : data(std::make_unique<Hydrograph>(buckets))
    {
        view.resize(650, 230);
        view.setHydrograph(data.get());
        settle();
    }
    ~HydrographViewTest() override { view.setHydrograph(nullptr); }

    static void settle() { QCoreApplication::processEvents(); }

    // Heads like the defaults' first irrigations, one per tick from tick `from`.
    void addTicks(int from, int count)
    {
        for (int k = from; k < from + count; ++k) {
            const double day = (k - 1) * 0.01;
            data->addHead(day, 0.2 + 0.1 * ((k / 701) % 3) - 0.0001 * (k % 701));
            if (k % 701 == 302)
                data->addCheckDay(day, 0.2 + 0.1 * ((k / 701) % 3) - 0.0001 * (k % 701));
        }
    }

    static std::vector<Point> expected(const HeadHistory &history)
    {
        std::vector<Point> points;
        history.forEachPoint(0, [&points](Point point) { points.push_back(point); });
        return points;
    }

    // A history reduced to the view's pixel columns over the days on its axis,
    // as a fresh reduction makes it: what the view should hand over.
    static std::vector<Point> reduced(const HydrographView &view, const HeadHistory &history)
    {
        HistoryColumns columns;
        const QCPRange days = view.xAxis->range();
        columns.update(history, {days.lower, days.upper},
                       int(std::ceil(view.axisRect()->width() * view.bufferDevicePixelRatio())));
        std::vector<Point> points;
        for (const Point &point : columns.points())
            points.push_back({point.x, point.y});
        return points;
    }
    std::vector<Point> expectedHeads() const { return reduced(view, data->heads()); }

    static std::vector<Point> handed(QCPGraph *graph)
    {
        std::vector<Point> points;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            points.push_back({it->key, it->value});
        return points;
    }

    std::unique_ptr<Hydrograph> data;
    HydrographView view;
};

TEST_F(HydrographViewTest, OneRepaintForABatchAndOnlyTheTailHandedOver)
{
    const auto refreshes = [this] { return view.curveRefreshes() + view.wholeRefreshes(); };
    const int before = refreshes();
    addTicks(1, 100);
    settle();
    EXPECT_EQ(refreshes(), before + 1);
    EXPECT_EQ(handed(view.headGraph()), expectedHeads());

    // A long run, a repaint after each batch of ten ticks.
    for (int batch = 0; batch < 300; ++batch) {
        addTicks(101 + 10 * batch, 10);
        settle();
    }
    EXPECT_EQ(refreshes(), before + 301);
    // Most of them redrew only the curves: the axes grew twice (8 to 32 days).
    EXPECT_GE(view.curveRefreshes(), 295);
    EXPECT_EQ(handed(view.headGraph()), expectedHeads());
    EXPECT_EQ(handed(view.checkDayGraph()), expected(data->checkDays()));
    // Each point was handed over about once, not the whole line at every
    // repaint: the heads' last column or two again at each repaint (at most
    // 8 points), and their reduction whole when the axis doubled (twice, at
    // most 4 points a column).
    const auto columns = std::uint64_t(view.axisRect()->width());
    EXPECT_LE(view.handedPoints(), 3100u + 2 * 301u + 8 * 301u + 2 * 4 * columns);
}

TEST_F(HydrographViewTest, ATickRepaintsOnlyWhereTheCurvesGrew)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    addTicks(1, 100);
    settle();
    settle();
    std::vector<QRect> repainted;
    PaintSpy spy(&view, repainted);
    addTicks(101, 1);
    ASSERT_TRUE(QTest::qWaitFor([&repainted] { return !repainted.empty(); }, 5000));
    settle();
    ASSERT_EQ(repainted.size(), 1u);
    const QRect plot = view.axisRect()->rect();
    EXPECT_TRUE(plot.adjusted(-6, -6, 6, 6).contains(repainted[0]));
    EXPECT_LT(repainted[0].width(), plot.width() / 20);
    const int x = int(view.xAxis->coordToPixel(1.0));  // the new point's day
    EXPECT_LE(repainted[0].left(), x);
    EXPECT_GE(repainted[0].right(), x);
}

// The screen after many repaints of the tail, compared with a second view of
// the same data drawn from nothing: with markers, the axes doubling, (with
// few buckets) the history thinning itself, and after a long run.
void expectScreenAsDrawnAfresh(HydrographView &view, Hydrograph &data, const std::function<void(int)> &addBatch,
                               int alsoAfterBatch = -1)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int batch = 0; batch < 60; ++batch) {
        addBatch(batch);
        QCoreApplication::processEvents();
        if (batch % 12 != 11 && batch != alsoAfterBatch)
            continue;
        SCOPED_TRACE(batch);
        // The window asks for its repaint a few milliseconds on.
        QTest::qWait(50);
        const QImage onScreen =
            view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QImage fromNothing;
        {
            HydrographView fresh;
            fresh.resize(view.size());
            fresh.setHydrograph(&data);
            fresh.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
            QCoreApplication::processEvents();
            fromNothing = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
            fresh.setHydrograph(nullptr);
        }
        view.setHydrograph(&data);  // takes the data's changes again
        QCoreApplication::processEvents();
        ASSERT_EQ(onScreen.size(), fromNothing.size());
        EXPECT_TRUE(onScreen == fromNothing);
    }
}

TEST_F(HydrographViewTest, AfterManyRepaintsOfTheTailTheScreenShowsWhatAFreshViewDraws)
{
    data->setRootZone(1.0 / 3);
    // Batches of 35 ticks: the first irrigation's rise, at tick 701, starts
    // batch 20, and the screen is looked at right after it, before the axes
    // double and repaint everything.
    expectScreenAsDrawnAfresh(
        view, *data, [this](int batch) { addTicks(1 + 35 * batch, 35); }, 20);
}

TEST_F(HydrographViewTest, AfterALongRunTheScreenShowsWhatAFreshViewDraws)
{
    // Several irrigation cycles in every pixel column: the line is a band as
    // tall as a cycle, followed a hundred ticks at a time as at 100x.
    addTicks(1, 1000000);
    settle();
    expectScreenAsDrawnAfresh(view, *data, [this](int batch) { addTicks(1000001 + 100 * batch, 100); });
}

class ThinningViewTest : public HydrographViewTest {
protected:
    ThinningViewTest() : HydrographViewTest(8) {}
};

TEST_F(ThinningViewTest, AfterThinningTheWholeLineIsHandedAgain)
{
    for (int batch = 0; batch < 50; ++batch) {
        addTicks(1 + 37 * batch, 37);
        settle();
        ASSERT_EQ(handed(view.headGraph()), expectedHeads()) << "batch " << batch;
    }
    EXPECT_GT(data->heads().pointsPerBucket(), 128u);
}

TEST_F(ThinningViewTest, AfterThinningTheScreenShowsWhatAFreshViewDraws)
{
    expectScreenAsDrawnAfresh(view, *data, [this](int batch) { addTicks(1 + 37 * batch, 37); });
}

// The heads, the run's and the reference's, go over reduced to the plot's
// columns for whatever the axis shows and however wide the plot is, through
// the history's merges (few buckets here).
TEST_F(ThinningViewTest, TheHeadsFollowTheDaysOnShowAndThePlotsWidth)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto reference = std::make_shared<Hydrograph::Reference>(Hydrograph::Reference{HeadHistory(64), std::nullopt});
    for (int k = 0; k < 3000; ++k)
        reference->heads.append(k * 0.012, 0.15 + 0.05 * std::sin(k * 0.01));
    data->setReference(reference);
    data->setIrrigationInterval(7.0);
    struct Case {
        const char *name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the whole run", [this] { data->showWholeRun(); }},
        {"days chosen", [this] { data->chooseDays({3.3, 9.9}); }},
        {"the last cycles", [this] { data->showLastCycles(); }},
        {"a narrower plot", [this] { view.resize(420, 230); }},
        {"the whole run, wider", [this] {
             view.resize(700, 230);
             data->showWholeRun();
         }},
    };
    int tick = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        for (int batch = 0; batch < 12; ++batch, tick += 53) {
            addTicks(tick, 53);
            settle();
            ASSERT_EQ(handed(view.headGraph()), expectedHeads()) << "batch " << batch;
        }
        view.grab();  // lays the plot out at its new size, if any
        settle();
        EXPECT_EQ(handed(view.headGraph()), expectedHeads());
        EXPECT_EQ(handed(view.referenceHeadGraph()), reduced(view, reference->heads));
    }
    EXPECT_GT(data->heads().pointsPerBucket(), 16u);
}

TEST_F(HydrographViewTest, AxesFollowTheDataInSteps)
{
    addTicks(1, 2000);
    settle();
    EXPECT_EQ(view.xAxis->range().lower, data->days().lower());
    EXPECT_EQ(view.xAxis->range().upper, 32);  // 19.99 days
    EXPECT_EQ(view.yAxis->range().lower, 0);
    EXPECT_EQ(view.yAxis->range().upper, data->headRange().upper());
}

TEST_F(HydrographViewTest, LevelsAcrossTheChartWithLegendAndLabel)
{
    data->setRootZone(1.0 / 3);
    data->setEquilibrium(Hydrograph::Level{0.42419, "equilíbrio no dia 3"});
    settle();
    EXPECT_EQ(handed(view.rootZoneGraph()), (std::vector<Point>{{0, 1.0 / 3}, {8, 1.0 / 3}}));
    EXPECT_EQ(handed(view.equilibriumGraph()), (std::vector<Point>{{0, 0.42419}, {8, 0.42419}}));
    EXPECT_TRUE(view.equilibriumGraph()->visible());
    EXPECT_EQ(view.equilibriumGraph()->pen().style(), Qt::DashLine);
    EXPECT_TRUE(view.equilibriumLabel()->visible());
    EXPECT_EQ(view.equilibriumLabel()->text(), QStringLiteral("equilíbrio no dia 3"));
    EXPECT_EQ(view.legend->itemCount(), 4);

    // The levels stretch with the axis.
    addTicks(1, 1000);
    settle();
    EXPECT_EQ(handed(view.rootZoneGraph()).back(), (Point{16, 1.0 / 3}));

    data->setEquilibrium(std::nullopt);
    settle();
    EXPECT_FALSE(view.equilibriumGraph()->visible());
    EXPECT_FALSE(view.equilibriumLabel()->visible());
    EXPECT_EQ(view.legend->itemCount(), 3);
}

TEST_F(HydrographViewTest, TheSurfaceLeavesTheLegendRatherThanCutItShortOnANarrowChart)
{
    data->setRootZone(1.0 / 3);
    data->setSoilSurface(0.5);
    data->setEquilibrium(Hydrograph::Level{0.42419, "equilíbrio no dia 3"});
    addTicks(1, 1000);  // heads up to 0.3 m: the axis reaches the surface
    view.show();  // a hidden widget is told of its size only once shown
    settle();
    ASSERT_LE(*data->soilSurface(), data->headRange().upper());
    struct Case {
        int width;
        int entries;
    };
    for (const Case &c : {Case{650, 5}, Case{460, 4}, Case{650, 5}}) {
        SCOPED_TRACE(c.width);
        view.resize(c.width, 230);
        settle();
        EXPECT_EQ(view.legend->itemCount(), c.entries);
        EXPECT_LE(view.legend->minimumOuterSizeHint().width(), c.width);
    }
}

TEST_F(HydrographViewTest, ANewRunEmptiesTheChart)
{
    addTicks(1, 3000);
    settle();
    data->startRun();
    settle();
    EXPECT_EQ(view.headGraph()->dataCount(), 0);
    EXPECT_EQ(view.checkDayGraph()->dataCount(), 0);
    EXPECT_EQ(view.xAxis->range().upper, 8);
    addTicks(1, 5);
    settle();
    EXPECT_EQ(handed(view.headGraph()), expected(data->heads()));
    EXPECT_EQ(handed(view.headGraph()), expectedHeads());
}

TEST_F(HydrographViewTest, MarkersOnOnePixelAreDrawnOnce)
{
    // 3000 check-days within a tenth of a day: a few pixels of the 8-day axis.
    for (int k = 0; k < 3000; ++k)
        data->addCheckDay(1 + k * 3e-5, 0.125);
    // And a few far apart.
    for (int k = 0; k < 5; ++k)
        data->addCheckDay(3 + k, 0.1 + 0.02 * k);
    settle();
    view.grab();
    const int drawn = static_cast<MarkerGraph *>(view.checkDayGraph())->drawnMarkers();
    EXPECT_GE(drawn, 6);
    EXPECT_LE(drawn, 5 + 1 + int(0.1 / 8 * view.axisRect()->width()) + 1);
}

TEST_F(HydrographViewTest, PictureShowsHeadsMarkersAndLevelsInTheirColours)
{
    data->setRootZone(1.0 / 3);
    data->setEquilibrium(Hydrograph::Level{0.42419, "equilíbrio no dia 3"});
    addTicks(1, 1500);
    settle();
    const QImage image = view.grab().toImage();
    const auto count = [&image](QColor colour) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += QColor(image.pixel(x, y)) == colour;
        return found;
    };
    EXPECT_GT(count(QColor(68, 102, 163)), 200);  // the head line
    EXPECT_GT(count(QColor(0, 128, 64)), 200);    // the root-zone level
    EXPECT_GT(count(QColor(241, 76, 20)), 200);   // markers and the equilibrium line
}

// The user's gestures on the plot, as the window system delivers them.
void wheel(QWidget &view, QPoint at, int steps)
{
    QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &event);
}

void drag(QWidget &view, QPoint from, QPoint to)
{
    const auto send = [&view](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k)
        send(QEvent::MouseMove, from + (to - from) * k / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

class GestureTest : public HydrographViewTest {
protected:
    GestureTest()
    {
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        data->setRootZone(1.0 / 3);
        addTicks(1, 2000);  // 20 days on an axis of 0 .. 32
        settle();
    }

    // A point of the plot at day `day`, half way up.
    QPoint atDay(double day) const
    {
        return {int(std::lround(view.xAxis->coordToPixel(day))), view.axisRect()->rect().center().y()};
    }

    void expectAxisShowsTheData()
    {
        EXPECT_EQ(view.xAxis->range().lower, data->shownDays().lower);
        EXPECT_EQ(view.xAxis->range().upper, data->shownDays().upper);
        // The levels run across what is on show.
        EXPECT_EQ(handed(view.rootZoneGraph()),
                  (std::vector<Point>{{data->shownDays().lower, 1.0 / 3}, {data->shownDays().upper, 1.0 / 3}}));
    }
};

TEST_F(GestureTest, TheWheelZoomsAndADragMovesTheTimeAxisOnly)
{
    const QCPRange heads = view.yAxis->range();
    const double pixelDays = 32.0 / view.axisRect()->width();
    struct Case {
        const char *name;
        std::function<void()> gesture;
        DaysInView::Range expected;
        double tolerance;  // days
    };
    const Case cases[] = {
        // QCustomPlot scales by 0.85 a notch, about the day under the pointer.
        {"a notch in at day 16", [&] { wheel(view, atDay(16), 1); }, {16 - 16 * 0.85, 16 + 16 * 0.85}, pixelDays},
        {"two notches out at day 8", [&] { wheel(view, atDay(8), -2); },
         {8 - 8 / (0.85 * 0.85), 8 + 24 / (0.85 * 0.85)}, pixelDays},
        // The days follow the pointer: dragged to the right, earlier days come into view.
        {"dragged 100 pixels right", [&] { drag(view, atDay(20), atDay(20) + QPoint(100, 0)); },
         {-100 * pixelDays, 32 - 100 * pixelDays}, pixelDays},
        {"dragged 50 pixels left and up", [&] { drag(view, atDay(10), atDay(10) + QPoint(-50, -40)); },
         {50 * pixelDays, 32 + 50 * pixelDays}, pixelDays},
        // However far the wheel goes in, the axis keeps ten ticks in view.
        {"sixty notches in at day 16", [&] { wheel(view, atDay(16), 60); },
         {16 - DaysInView::kNarrowestDays / 2, 16 + DaysInView::kNarrowestDays / 2}, pixelDays},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        data->showWholeRun();
        settle();
        ASSERT_EQ(view.xAxis->range().upper, 32);
        c.gesture();
        settle();
        EXPECT_EQ(data->daysMode(), DaysInView::Mode::Chosen);
        EXPECT_NEAR(data->shownDays().lower, c.expected.lower, c.tolerance);
        EXPECT_NEAR(data->shownDays().upper, c.expected.upper, c.tolerance);
        expectAxisShowsTheData();
        EXPECT_EQ(view.yAxis->range(), heads);
    }
}

TEST_F(GestureTest, AChosenRangeStaysAsTheRunGoesOnUntilADoubleClick)
{
    drag(view, atDay(10), atDay(10) + QPoint(-60, 0));
    settle();
    const DaysInView::Range chosen = data->shownDays();
    ASSERT_EQ(data->daysMode(), DaysInView::Mode::Chosen);
    addTicks(2001, 3000);  // on to day 50: the whole run's axis doubles
    settle();
    ASSERT_EQ(data->days().upper(), 64);
    EXPECT_EQ(data->shownDays(), chosen);
    expectAxisShowsTheData();
    // The new heads right of the chosen days go over as the one point the
    // line leaves the chart towards.
    EXPECT_EQ(handed(view.headGraph()), expectedHeads());
    ASSERT_FALSE(handed(view.headGraph()).empty());
    EXPECT_GT(handed(view.headGraph()).back().x, chosen.upper);

    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, atDay(20));
    settle();
    EXPECT_EQ(data->daysMode(), DaysInView::Mode::WholeRun);
    EXPECT_EQ(view.xAxis->range().upper, 64);
    expectAxisShowsTheData();
    // Back in view, to the last head.
    EXPECT_EQ(handed(view.headGraph()), expectedHeads());
    EXPECT_EQ(handed(view.headGraph()).back().x, data->heads().lastX());
}

TEST_F(GestureTest, TheLastCyclesFollowTheTicksInSteps)
{
    data->setIrrigationInterval(7.0);
    data->showLastCycles();
    addTicks(2001, 3000);  // on to day 49.99
    settle();
    EXPECT_NEAR(view.xAxis->range().size(), 35, 1e-9);
    EXPECT_NEAR(view.xAxis->range().upper, 50.4, 1e-9);
    expectAxisShowsTheData();
    // A day and a half of ticks, ten at a time as at 10x: the axis moves on
    // twice (past 50.4 and 51.1 days), the other repaints draw the curves alone.
    const int whole = view.wholeRefreshes();
    const int curves = view.curveRefreshes();
    for (int batch = 0; batch < 15; ++batch) {
        addTicks(5001 + 10 * batch, 10);
        settle();
        ASSERT_GE(view.xAxis->range().upper, data->heads().lastX());
    }
    EXPECT_NEAR(view.xAxis->range().upper, 51.8, 1e-9);
    EXPECT_EQ(view.wholeRefreshes() - whole, 2);
    EXPECT_EQ(view.curveRefreshes() - curves, 13);
    expectAxisShowsTheData();
}

}  // namespace
}  // namespace vadorim::testing
