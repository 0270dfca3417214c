// SPDX-License-Identifier: GPL-3.0-or-later
// Chart1 on screen: what a grabbed picture shows after some ticks (the live
// bars, the root-zone line, the check-day curve, the drains and the legend),
// the empty range at start-up, one repaint per tick of only the bars with only
// changed series handed over, the screen after many such repaints, and the
// thinning of bars and labels.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <algorithm>

#include "chart/Chart1Layout.h"
#include "chart/FieldLooks.h"
#include "plot/ChartPainting.h"
#include "tests/window/PaintSpy.h"
#include "plot/SeriesLegendItem.h"
#include "plot/ValueMarks.h"
#include "tests/window/WindowFixture.h"
#include "window/FileMenu.h"

namespace vadorim::testing {
namespace {

const QColor kLiveBlue(68, 102, 163);
const QColor kIntervalOrange(243, 156, 53);
const QColor kRootGreen(0, 128, 64);
const QColor kCheckDayOrange(241, 76, 20);
const QColor kLegendRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

class ChartViewTest : public WindowFixture {
protected:
    QImage picture()
    {
        settle();
        return chart()->grab().toImage();
    }

    QPoint pixelOf(double x, double y)
    {
        return QPoint(int(std::lround(chart()->xAxis->coordToPixel(x))),
                      int(std::lround(chart()->yAxis->coordToPixel(y))));
    }

    // How many pixels of `colour` lie in `area`.
    static int count(const QImage &image, const QRect &area, const QColor &colour)
    {
        int found = 0;
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                found += QColor(image.pixel(x, y)) == colour;
        return found;
    }

    // How many pixels in `area` are dark, as the strokes of black text are.
    static int countDark(const QImage &image, const QRect &area)
    {
        int found = 0;
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                found += qGray(image.pixel(x, y)) < 128;
        return found;
    }

    static QRect around(QPoint centre, int dx, int dy) { return QRect(centre - QPoint(dx, dy), centre + QPoint(dx, dy)); }

    const TChartSeries &series(std::size_t index) { return form.chartData().SeriesList(index); }
};

TEST_F(ChartViewTest, PictureShowsTheCurvesDrainsAndLegendInTheirColours)
{
    ligarWithoutTimer();
    tick(400);  // the check-day curve came at tick 302
    ASSERT_EQ(series(kCheckDaySeries).Count(), 153u);
    const QImage image = picture();
    const double ht = form.simulation().state().ht;
    ASSERT_GT(ht, 0.05);

    // The live water table: solid bars from 0 up to the profile, white above.
    const QPoint midBar = pixelOf(19.0, ht / 2);
    EXPECT_EQ(QColor(image.pixel(midBar)), kLiveBlue);
    EXPECT_GT(count(image, around(pixelOf(19.0, ht / 2), 0, 5), kLiveBlue), 8);
    EXPECT_EQ(QColor(image.pixel(pixelOf(19.0, 0.7))), kWhite);
    EXPECT_GT(count(image, around(pixelOf(5.0, 0.05), 8, 1), kLiveBlue), 0);

    // The root-zone line at P/3, dotted: green dots with gaps along it.
    const QRect rootRow = QRect(pixelOf(2.0, 1.0 / 3).x(), pixelOf(2.0, 1.0 / 3).y() - 1,
                                pixelOf(12.0, 1.0 / 3).x() - pixelOf(2.0, 1.0 / 3).x(), 3);
    const int green = count(image, rootRow, kRootGreen);
    EXPECT_GT(green, rootRow.width() / 4);
    EXPECT_LT(green, rootRow.width() * 3);
    EXPECT_EQ(count(image, around(pixelOf(7.0, 0.6), 10, 3), kRootGreen), 0);

    // The check-day curve in its own orange; the legend's red is not on it.
    const double yN = series(kCheckDaySeries).YValues()[38];  // x = 9.5 m
    EXPECT_GT(count(image, around(pixelOf(9.5, yN), 6, 3), kCheckDayOrange), 0);
    EXPECT_EQ(count(image, chart()->axisRect()->rect(), kLegendRed), 0);
    // No end-of-interval curve yet.
    EXPECT_EQ(count(image, chart()->axisRect()->rect(), kIntervalOrange), 0);

    // The drains: black circles at both ends of the spacing, at height 0.
    EXPECT_EQ(QColor(image.pixel(pixelOf(0.0, 0.0) + QPoint(3, 0))), kBlack);
    EXPECT_EQ(QColor(image.pixel(pixelOf(38.0, 0.0) + QPoint(-3, 2))), kBlack);
    // ... each with its mark "0" above it.
    ASSERT_NE(chart()->valueMarks(), nullptr);
    ASSERT_EQ(chart()->valueMarks()->count(), 2);
    EXPECT_EQ(chart()->valueMarks()->text(0), QStringLiteral("0"));
    EXPECT_EQ(chart()->valueMarks()->text(1), QStringLiteral("0"));
    // The right one's text stands centred over the drain, above the arrow
    // that runs down to the circle.
    const QPoint drain = pixelOf(38.0, 0.0);
    EXPECT_GT(countDark(image, QRect(drain + QPoint(-6, -36), QSize(13, 14))), 3);
    EXPECT_GT(count(image, QRect(drain + QPoint(-1, -20), QSize(3, 10)), kBlack), 6);
    EXPECT_EQ(countDark(image, QRect(drain + QPoint(-14, -36), QSize(7, 14))), 0);
    EXPECT_EQ(countDark(image, QRect(drain + QPoint(8, -36), QSize(7, 14))), 0);
    // The background is white to the chart's edges, around the plot too.
    const QRect whole = image.rect();
    for (const QPoint corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()})
        EXPECT_EQ(QColor(image.pixel(corner)), kWhite);

    // The legend: right of the plot, five entries in order with their samples.
    EXPECT_GE(chart()->legend->outerRect().left(), chart()->axisRect()->outerRect().right());
    const struct {
        const char *title;
        QColor sample;
    } entries[] = {{"LF(t)", kLiveBlue}, {"LF(TR)", kIntervalOrange}, {"RAÍZES", kRootGreen},
                   {"LF (N)", kLegendRed}, {"dreno", kBlack}};
    int previousTop = -1;
    for (std::size_t index = 0; index < std::size(entries); ++index) {
        SCOPED_TRACE(entries[index].title);
        SeriesLegendItem *entry = chart()->legendEntry(index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->title(), QString::fromUtf8(entries[index].title));
        EXPECT_GT(entry->outerRect().top(), previousTop);
        previousTop = entry->outerRect().top();
        EXPECT_GT(count(image, entry->sampleRect(), entries[index].sample), 2);
    }
    // The legend's LF (N) sample is red, not the curve's orange.
    EXPECT_EQ(count(image, chart()->legendEntry(kCheckDaySeries)->sampleRect(), kCheckDayOrange), 0);
}

TEST_F(ChartViewTest, TheFieldIsDrawnUnderTheCurvesOnlyWhenAskedFor)
{
    const QColor rootBand = toQColor(field_looks::kRootBand);
    const QColor saturated = toQColor(field_looks::kSaturated);
    QAction *field = form.fieldAction();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isCheckable());
    EXPECT_FALSE(field->isChecked());
    EXPECT_TRUE(form.fileMenu().menu()->actions().contains(field));

    ligarWithoutTimer();
    tick(400);
    // Off at start: white over and under the bars, as always.
    QImage image = picture();
    EXPECT_EQ(QColor(image.pixel(pixelOf(19.0, 0.7))), kWhite);
    EXPECT_EQ(QColor(image.pixel(pixelOf(19.0, -0.5))), kWhite);
    EXPECT_EQ(chart()->paintedField(), std::nullopt);

    field->trigger();
    image = picture();
    // The roots' band from the RAÍZES line up to the surface, the soil under
    // water below the drains; the bars and the lines still over them.
    EXPECT_EQ(QColor(image.pixel(pixelOf(19.0, 0.7))), rootBand);
    EXPECT_EQ(QColor(image.pixel(pixelOf(19.0, -0.5))), saturated);
    EXPECT_EQ(QColor(image.pixel(pixelOf(19.0, form.simulation().state().ht / 2))), kLiveBlue);
    const QRect rootRow = QRect(pixelOf(2.0, 1.0 / 3).x(), pixelOf(2.0, 1.0 / 3).y() - 1,
                                pixelOf(12.0, 1.0 / 3).x() - pixelOf(2.0, 1.0 / 3).x(), 3);
    EXPECT_GT(count(image, rootRow, kRootGreen), rootRow.width() / 4);
    ASSERT_TRUE(chart()->paintedField().has_value());
    EXPECT_EQ(chart()->paintedField()->pooled, std::nullopt);
    // A saved or printed picture has it too, under the bars.
    const QImage saved = chart()->toPixmap().toImage();
    EXPECT_EQ(QColor(saved.pixel(pixelOf(19.0, 0.7))), rootBand);
    EXPECT_EQ(QColor(saved.pixel(pixelOf(19.0, form.simulation().state().ht / 2))), kLiveBlue);

    field->trigger();
    image = picture();
    EXPECT_EQ(QColor(image.pixel(pixelOf(19.0, 0.7))), kWhite);
}

TEST_F(ChartViewTest, AWaterloggedFieldShowsWaterPooledOverTheSurface)
{
    // The clay example: the table rises above the 1 m deep drains' surface.
    edit("Edit5")->setText(QStringLiteral("1e-1"));  // 0.1 m/d, whatever the separator
    edit("Edit7")->setText(QStringLiteral("3"));
    form.fieldAction()->trigger();
    ligarWithoutTimer();
    const auto pooled = [this] {
        settle();
        return chart()->paintedField() ? chart()->paintedField()->pooled : std::nullopt;
    };
    for (int k = 0; k < 200 && !pooled(); ++k)
        tick(100);
    ASSERT_TRUE(pooled().has_value());
    // The pool spans the middle of the spacing, where the table is highest.
    EXPECT_LT(pooled()->from, 19.0);
    EXPECT_GT(pooled()->to, 19.0);
    const QImage image = picture();
    const QPoint overSurface(pixelOf(19.0, 0.0).x(), chart()->axisRect()->rect().top() - 3);
    const QColor water(image.pixel(overSurface));
    EXPECT_GT(water.blue(), water.red() + 40) << water.name().toStdString();
    // Away from the pool the air stays white.
    const QPoint overDrain(pixelOf(0.5, 0.0).x(), overSurface.y());
    EXPECT_EQ(QColor(image.pixel(overDrain)), kWhite);
}

TEST_F(ChartViewTest, EmptyRangeAtStartUpDrawsTheDrains)
{
    EXPECT_EQ(form.chartData().LeftAxis.Minimum(), 0.0);
    EXPECT_EQ(form.chartData().LeftAxis.Maximum(), 0.0);
    const QImage image = picture();
    EXPECT_EQ(chart()->yAxis->range(), QCPRange(-1, 1));
    EXPECT_EQ(chart()->xAxis->range(), QCPRange(0, 38));
    EXPECT_EQ(QColor(image.pixel(pixelOf(0.0, 0.0) + QPoint(3, 0))), kBlack);
    EXPECT_EQ(QColor(image.pixel(pixelOf(38.0, 0.0) + QPoint(-3, 0))), kBlack);
    EXPECT_EQ(count(image, chart()->axisRect()->rect(), kLiveBlue), 0);
}

TEST_F(ChartViewTest, ATickRepaintsOnlyTheBarsAndTheFrameOnlyWhenItChanges)
{
    ligarWithoutTimer();
    tick();
    settle();
    int replots = 0;
    QObject::connect(chart(), &QCustomPlot::afterReplot, &form, [&replots] { ++replots; });
    std::vector<QRect> repainted;
    PaintSpy spy(chart(), repainted);

    tick();
    settle();
    // The bars alone: their region of the plot, not the axes, legend or marks.
    EXPECT_EQ(replots, 0);
    ASSERT_EQ(repainted.size(), 1u);
    EXPECT_TRUE(chart()->axisRect()->rect().adjusted(-2, -2, 2, 2).contains(repainted[0]));
    EXPECT_GT(repainted[0].height(), 0);
    EXPECT_LT(repainted[0].height(), chart()->axisRect()->height() / 2);
    // Several ticks between two repaints still make one.
    tick(3);
    settle();
    EXPECT_EQ(repainted.size(), 2u);
    // Nothing changed, nothing repainted.
    settle();
    EXPECT_EQ(repainted.size(), 2u);
    EXPECT_EQ(replots, 0);

    // The check-day curve comes at tick 302: the whole picture once.
    tick(302 - 6);
    settle();
    EXPECT_EQ(replots, 0);
    tick();
    settle();
    EXPECT_EQ(replots, 1);
    EXPECT_EQ(repainted.back(), chart()->rect());
}

TEST_F(ChartViewTest, BarsFarAboveThePlotRepaintOnlyThePlot)
{
    // A recharge of 10^12 mm in a soil that hardly drains keeps the water
    // table some 2 * 10^10 m above the surface: bars of some 4 * 10^12
    // pixels, drawn clipped to the plot.
    edit("Edit6")->setText(QStringLiteral("1e12"));
    edit("Edit5")->setText(QStringLiteral("1e-9"));
    ligarWithoutTimer();
    tick(2);
    settle();
    ASSERT_TRUE(reports.empty());
    ASSERT_GT(form.simulation().state().ht, 1e9);
    std::vector<QRect> repainted;
    PaintSpy spy(chart(), repainted);
    tick();
    settle();
    ASSERT_EQ(repainted.size(), 1u);
    EXPECT_TRUE(chart()->axisRect()->rect().adjusted(-2, -2, 2, 2).contains(repainted[0]));
    EXPECT_LE(repainted[0].top(), chart()->axisRect()->top());
    const QImage image = picture();
    EXPECT_EQ(QColor(image.pixel(pixelOf(19.0, 0.9))), kLiveBlue);
}

TEST_F(ChartViewTest, OnlySeriesWhosePointsChangedAreHandedOver)
{
    ligarWithoutTimer();
    tick(710);  // both snapshots drawn
    settle();
    auto storage = [this](std::size_t index) -> const void * {
        QCPAbstractPlottable *plottable = chart()->plottable(int(index));
        if (auto *bars = qobject_cast<QCPBars *>(plottable))
            return &*bars->data()->constBegin();
        return &*static_cast<QCPGraph *>(plottable)->data()->constBegin();
    };
    std::vector<const void *> before;
    for (std::size_t index = 0; index < kChart1SeriesCount; ++index)
        before.push_back(storage(index));
    // The model draws the root zone and moves the drains at every tick, to
    // where they already were: their revisions stay.
    const unsigned rootRevision = series(kRootZoneSeries).revision();
    const unsigned drainRevision = series(kDrainSeries).revision();
    tick();
    settle();
    ASSERT_EQ(series(kRootZoneSeries).revision(), rootRevision);
    ASSERT_EQ(series(kDrainSeries).revision(), drainRevision);
    EXPECT_NE(storage(kLiveSeries), before[kLiveSeries]);
    for (std::size_t index : {kIntervalSeries, kRootZoneSeries, kCheckDaySeries, kDrainSeries})
        EXPECT_EQ(storage(index), before[index]) << index;

    // A new root-zone depth is handed over.
    edit("Edit9")->setText(number("1.5"));
    tick();
    settle();
    EXPECT_NE(storage(kRootZoneSeries), before[kRootZoneSeries]);
}

TEST_F(ChartViewTest, AfterManyPartialRepaintsTheScreenShowsWhatAFreshChartDraws)
{
    expectChartOnScreenAsDrawnAfresh();
}

TEST_F(ChartViewTest, DenseBarsAreThinnedWithTheirOutlineKept)
{
    edit("Edit4")->setText(QStringLiteral("10000"));
    ligarWithoutTimer();
    tick(2);
    settle();
    ASSERT_EQ(series(kLiveSeries).Count(), 40001u);
    const int columns = chart()->axisRect()->width();
    EXPECT_LE(chart()->drawnBarCount(), 2 * columns + 2);
    EXPECT_GE(chart()->drawnBarCount(), columns / 2);

    auto *bars = qobject_cast<QCPBars *>(chart()->plottable(int(kLiveSeries)));
    ASSERT_NE(bars, nullptr);
    double drawnTop = 0;
    for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it)
        drawnTop = std::max(drawnTop, it->value);
    const auto y = series(kLiveSeries).YValues();
    EXPECT_EQ(drawnTop, *std::max_element(y.begin(), y.end()));
    EXPECT_GT(drawnTop, 0.0);

    // Drawn as a filled area: every column under the crest is blue.
    const QImage image = picture();
    const int row = pixelOf(5000.0, drawnTop / 2).y();
    const int from = pixelOf(4000.0, 0).x();
    const int to = pixelOf(6000.0, 0).x();
    EXPECT_EQ(count(image, QRect(from, row, to - from, 1), kLiveBlue), to - from);
}

TEST_F(ChartViewTest, AxisLabelsKeepTheirStepUntilTheyWouldOverlap)
{
    ligarWithoutTimer();
    tick();
    settle();
    // -1 .. 1 every 0.1, 0 .. 38 every metre.
    EXPECT_EQ(chart()->yAxis->tickVector().size(), 21);
    EXPECT_EQ(chart()->xAxis->tickVector().size(), 39);
    EXPECT_EQ(chart()->yAxis->tickVectorLabels().front(), number("-1"));
    EXPECT_EQ(chart()->yAxis->tickVectorLabels()[11], number("0.1"));

    // -1 .. 6 at 0.1 would not fit: the step grows to a round multiple.
    edit("Edit9")->setText(QStringLiteral("6"));
    edit("Edit4")->setText(QStringLiteral("500"));
    tick();
    settle();
    const int lineHeight = QFontMetrics(chart()->yAxis->tickLabelFont()).height();
    for (QCPAxis *axis : {chart()->yAxis, chart()->xAxis}) {
        const QVector<double> ticks = axis->tickVector();
        ASSERT_GE(ticks.size(), 3);
        const double step = ticks[1] - ticks[0];
        const double labelStep = axis == chart()->yAxis ? 0.1 : 1.0;
        EXPECT_GT(step, labelStep);
        EXPECT_NEAR(std::remainder(step, labelStep), 0.0, 1e-9);
        const double spacing = std::abs(axis->coordToPixel(ticks[1]) - axis->coordToPixel(ticks[0]));
        if (axis == chart()->yAxis)
            EXPECT_GE(spacing, lineHeight);
        else
            EXPECT_GE(spacing, QFontMetrics(axis->tickLabelFont()).horizontalAdvance(QStringLiteral("500")));
    }
}

TEST_F(ChartViewTest, HugeDepthsAndHeightsGetAFewAxisLabels)
{
    // Far beyond any soil, but the inputs convert and the tick goes through;
    // the labels must still be a screenful, not billions.
    struct Case {
        const char *P;
        const char *D;
    };
    const Case cases[] = {
        {"2", "7e34"}, {"1e21", "0"}, {"5", "1e25"}, {"1e200", "1"}, {"1e300", "1e300"}, {"1e19", "1e19"},
    };
    ligarWithoutTimer();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("P ") + c.P + ", D " + c.D);
        edit("Edit9")->setText(QString::fromLatin1(c.P));
        edit("Edit8")->setText(QString::fromLatin1(c.D));
        tick();
        ASSERT_TRUE(reports.empty()) << reports.front().text.toStdString();
        settle();
        const QVector<double> ticks = chart()->yAxis->tickVector();
        const QCPRange shown = chart()->yAxis->range();
        ASSERT_GE(ticks.size(), 2);
        EXPECT_LE(ticks.size(), 60);
        EXPECT_GT(ticks[1] - ticks[0], 0.0);
        EXPECT_LE(ticks.front(), shown.lower + (ticks[1] - ticks[0]));
        EXPECT_GE(ticks.back(), shown.upper - (ticks[1] - ticks[0]));
    }
}

TEST_F(ChartViewTest, ACurveOfAWiderSpacingIsDrawnOnlyWhereItShows)
{
    // LF (N) drawn at once (N < 0) across 100 km; then the spacing shrinks to
    // a centimetre, so the snapshot runs some 9 billion pixels past the plot.
    edit("Edit4")->setText(QStringLiteral("100000"));
    edit("Edit10")->setText(QStringLiteral("-1"));
    ligarWithoutTimer();
    tick();
    edit("Edit4")->setText(number("0.01"));
    edit("Edit10")->setText(QStringLiteral("3"));
    tick();
    ASSERT_TRUE(reports.empty());
    ASSERT_EQ(series(kCheckDaySeries).Count(), 400001u);

    // The repaint comes back, and the visible stretch of the snapshot is dotted
    // along y = 0.
    const QImage image = picture();
    const QRect plot = chart()->axisRect()->rect();
    const int row = pixelOf(0, 0).y();
    int dottedColumns = 0;
    for (int x = plot.left(); x <= plot.right(); ++x)
        dottedColumns += count(image, QRect(x, row - 2, 1, 5), kCheckDayOrange) > 0;
    // Dots one pen width apart: about two columns in three.
    EXPECT_GT(dottedColumns, plot.width() / 3);
    EXPECT_LT(dottedColumns, plot.width() * 9 / 10);
}

TEST(ValueMarksTest, MarksShowGroupedThousandsAndAtMostThreeDecimals)
{
    // The chart's own locale leaves out group separators for its axis labels;
    // the marks group thousands all the same.
    QLocale english(QLocale::English, QLocale::UnitedStates);
    english.setNumberOptions(QLocale::OmitGroupSeparator);
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    struct Case {
        double value;
        const QLocale &locale;
        const char *expected;
    };
    const Case cases[] = {
        {0.0, english, "0"},          {-0.0, english, "0"},          {-0.0004, english, "0"},
        {0.1234, english, "0.123"},   {2.5, english, "2.5"},         {38.0, english, "38"},
        {1234.5, english, "1,234.5"}, {-1000.0, english, "-1,000"},  {1234.5, portuguese, "1.234,5"},
        {0.5, portuguese, "0,5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + c.locale.name().toStdString());
        EXPECT_EQ(ValueMarks::format(c.value, c.locale), QString::fromUtf8(c.expected));
    }
}

}  // namespace
}  // namespace vadorim::testing
