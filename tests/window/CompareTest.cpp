// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing runs: "Comparar" keeps the run as the reference, drawn faded in
// both charts with its inputs under the panel; while comparing, every new run
// keeps the one it ends; "Limpar" drops it.
#include <QLabel>
#include <QToolButton>

#include "window/AnalysisRunner.h"
#include "chart/Chart1Layout.h"
#include "window/EquilibriumPanel.h"
#include "plot/HydrographView.h"
#include "translations/Language.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

class CompareTest : public WindowFixture {
protected:
    EquilibriumPanel *panel() { return control<EquilibriumPanel>("EquilibriumBox"); }
    HydrographView *hydrograph() { return control<HydrographView>("Hydrograph"); }
    std::string referenceShown()
    {
        return panel()->referenceLabel()->isVisible() ? panel()->referenceLabel()->text().toStdString() : std::string();
    }

    std::string shownNumber(const char *pointText) { return number(pointText).toStdString(); }

    // The points a graph holds, as (x, y) pairs.
    static std::vector<std::pair<double, double>> pointsOf(const QCPGraph *graph)
    {
        std::vector<std::pair<double, double>> points;
        for (auto p = graph->data()->constBegin(); p != graph->data()->constEnd(); ++p)
            points.emplace_back(p->key, p->value);
        return points;
    }
    static std::vector<std::pair<double, double>> pointsOf(const TChartSeries &series)
    {
        std::vector<std::pair<double, double>> points;
        for (std::size_t k = 0; k < series.Count(); ++k)
            points.emplace_back(series.XValues()[k], series.YValues()[k]);
        return points;
    }
};

TEST_F(CompareTest, TheReferenceIsDrawnListedReplacedAndCleared)
{
    QToolButton *compare = panel()->compareButton();
    QToolButton *clear = panel()->clearReferenceButton();
    EXPECT_FALSE(compare->isEnabled());  // nothing has run yet
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_FALSE(hydrograph()->referenceHeadGraph()->visible());

    // The analysis answers before the run goes on, as it does at the speeds a class watches.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.analysis().computing(); }, 10000));
    ligarWithoutTimer();
    tick(1000);
    ASSERT_TRUE(compare->isEnabled());
    const auto recharge = pointsOf(form.chartData().SeriesList(kIntervalSeries));
    const auto checkDay = pointsOf(form.chartData().SeriesList(kCheckDaySeries));
    ASSERT_FALSE(recharge.empty());
    ASSERT_FALSE(checkDay.empty());
    QTest::mouseClick(compare, Qt::LeftButton);

    // Faded copies of the cross-section's two curves, beneath them.
    EXPECT_EQ(pointsOf(chart()->referenceGraph(0)), recharge);
    EXPECT_EQ(pointsOf(chart()->referenceGraph(1)), checkDay);
    EXPECT_TRUE(chart()->referenceGraph(0)->visible());
    EXPECT_LT(chart()->referenceGraph(0)->pen().color().alpha(), 255);
    // The head over time, with a legend entry of its own.
    QCPGraph *heads = hydrograph()->referenceHeadGraph();
    settle();
    EXPECT_TRUE(heads->visible());
    EXPECT_EQ(pointsOf(heads), pointsOf(hydrograph()->headGraph()));
    EXPECT_TRUE(hydrograph()->legend->hasItemWithPlottable(heads));
    EXPECT_EQ(referenceShown(), shownNumber("referência: L = 38 m, K = 0.5 m/dia, R = 10 mm, mi = 5 %, D = 1 m, "
                                       "P = 1 m, N = 3 dias, TR = 7 dias"));
    EXPECT_TRUE(clear->isEnabled());

    // "Usar" starts afresh at 33,49 m and keeps the 38 m run it ends.
    auto *use = panel()->findChild<QPushButton *>(QStringLiteral("useSpacing"));
    ASSERT_TRUE(use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_EQ(form.simulation().runTicks(), 0);
    EXPECT_FALSE(compare->isEnabled());
    EXPECT_TRUE(referenceShown().starts_with("referência: L = 38 m,"));
    EXPECT_EQ(pointsOf(chart()->referenceGraph(0)), recharge);
    // Its own settled head stays drawn, faded, while the new run's is computed.
    settle();
    EXPECT_TRUE(hydrograph()->referenceEquilibriumGraph()->visible());

    // A new run ends: it becomes the reference.
    tick(500);
    form.Button3Click();
    EXPECT_TRUE(referenceShown().starts_with(shownNumber("referência: L = 33.49 m,")));

    QTest::mouseClick(clear, Qt::LeftButton);
    settle();
    EXPECT_EQ(referenceShown(), "");
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_FALSE(chart()->referenceGraph(0)->visible());
    EXPECT_FALSE(chart()->referenceGraph(1)->visible());
    EXPECT_FALSE(hydrograph()->referenceHeadGraph()->visible());
    EXPECT_FALSE(hydrograph()->legend->hasItemWithPlottable(hydrograph()->referenceHeadGraph()));
    // Comparing is off: the next new run keeps nothing.
    tick(100);
    form.Button3Click();
    EXPECT_EQ(referenceShown(), "");
}

TEST_F(CompareTest, TheReferenceLineNamesTheRainAndFollowsTheLanguage)
{
    clickRadio("RadioButton2");
    ligarWithoutTimer();
    tick(10);
    QTest::mouseClick(panel()->compareButton(), Qt::LeftButton);
    EXPECT_TRUE(referenceShown().ends_with("; chuva"));
    useLanguage(Language::English);
    settle();
    EXPECT_EQ(panel()->compareButton()->text(), QStringLiteral("Compare"));
    EXPECT_EQ(referenceShown(), shownNumber("reference: L = 38 m, K = 0.5 m/day, R = 10 mm, mi = 5 %, D = 1 m, "
                                       "P = 1 m, N = 3 days, TR = 7 days; rain"));
    useLanguage(Language::Portuguese);
    settle();
}

}  // namespace
}  // namespace vadorim::testing
