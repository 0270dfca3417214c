// SPDX-License-Identifier: GPL-3.0-or-later
// The chart data: point order, point edits, axis range checks and change notices.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "chart/ChartError.h"
#include "chart/TChart.h"

namespace {

// Pairs each X with the Y at the same index, in stored order, so comparisons check order as well
// as values.
std::vector<std::pair<double, double>> points(const TChartSeries &series)
{
    std::vector<std::pair<double, double>> out;
    for (std::size_t i = 0; i < series.Count(); ++i)
        out.emplace_back(series.XValues()[i], series.YValues()[i]);
    return out;
}

// Returns the ChartError's message, or "no failure" when the action returns normally. Any other
// exception type escapes and fails the test. The auto&& parameter makes this a template that
// accepts any lambda.
std::string messageOf(auto &&action)
{
    try {
        action();
    } catch (const ChartError &e) {
        return e.what();
    }
    return "no failure";
}

// Traced: 1 and 3 give {1,3}, and 2 goes between them. The second 3 lands after the first, so
// equal x keep their arrival order. 0 goes to the front, and the second 2 lands after the first 2
// but before both 3s.
TEST(TChartSeries, KeepsPointsInAscendingXWhateverOrderTheyArrive)
{
    TChart chart;
    auto &series = chart.addSeries<TLineSeries>("s");
    series.AddXY(1, 10);
    series.AddXY(3, 30);
    series.AddXY(2, 20);   // inserted between
    series.AddXY(3, 31);   // equal x: after the existing 3
    series.AddXY(0, 0);    // before everything
    series.AddXY(2, 21);   // after the last 2, before the 3s
    const std::vector<std::pair<double, double>> expected = {
        {0, 0}, {1, 10}, {2, 20}, {2, 21}, {3, 30}, {3, 31}};
    EXPECT_EQ(points(series), expected);
}

// Setters change only points that already exist. With two points, index 2 is refused and the
// message carries the index.
TEST(TChartSeries, EditsExistingPointsOnlyAndKeepsStorageWhenCleared)
{
    TChart chart;
    auto &series = chart.addSeries<TLineSeries>("dreno");
    series.AddXY(0, 0);
    series.AddXY(38, 0);
    series.SetXValue(1, 40);
    series.SetYValue(0, -1);
    EXPECT_EQ(points(series), (std::vector<std::pair<double, double>>{{0, -1}, {40, 0}}));
    EXPECT_EQ(messageOf([&] { series.SetXValue(2, 1); }), "List index out of bounds (2)");
    EXPECT_EQ(messageOf([&] { series.SetYValue(5, 1); }), "List index out of bounds (5)");

    // After 1000 points, Clear empties the series but keeps its buffer. Refilling the same count
    // reuses it, which the data pointer comparison proves.
    for (int k = 0; k < 1000; ++k)
        series.AddXY(k, k);
    const double *storage = series.XValues().data();
    series.Clear();
    EXPECT_EQ(series.Count(), 0u);
    for (int k = 0; k < 1000; ++k)
        series.AddXY(k, k);
    EXPECT_EQ(series.XValues().data(), storage);
}

// Between beginLoad and endLoad the ends are not checked against each other, so minimum 10 above
// maximum 6 is accepted. It is put back to 0 before endLoad, leaving a valid 0 to 6 range.
TEST(TChartAxis, RefusesAnInvertedRangeOnceLoaded)
{
    TChart chart;
    chart.beginLoad();
    chart.LeftAxis.setMaximum(6);
    chart.LeftAxis.setMinimum(10);  // not checked while loading
    chart.LeftAxis.setMinimum(0);
    chart.endLoad();

    // A refused end leaves both ends as they were, which the following reads of Maximum and
    // Minimum confirm.
    EXPECT_EQ(messageOf([&] { chart.LeftAxis.setMaximum(-0.5); }), "Axis Maximum Value must be >= Minimum");
    EXPECT_EQ(chart.LeftAxis.Maximum(), 6);
    EXPECT_EQ(messageOf([&] { chart.LeftAxis.setMinimum(6.5); }), "Axis Minimum Value must be <= Maximum");
    EXPECT_EQ(chart.LeftAxis.Minimum(), 0);

    // An empty range is accepted from either end.
    EXPECT_EQ(messageOf([&] { chart.LeftAxis.setMaximum(0); }), "no failure");
    EXPECT_EQ(messageOf([&] { chart.LeftAxis.setMinimum(0); }), "no failure");
}

// Adding a series, two points and an axis maximum gives a single notice, because the chart stays
// marked as changed until clearChanged. After that, the next change, clearing a series that has
// points, notifies again.
TEST(TChart, TellsItsListenerOnceUntilTheChangesAreTaken)
{
    TChart chart;
    int notices = 0;
    chart.setChangeListener([&] { ++notices; });
    auto &series = chart.addSeries<TBarSeries>("LF(t)");
    series.AddXY(0, 1);
    series.AddXY(1, 1);
    chart.BottomAxis.setMaximum(5);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(chart.changed());

    chart.clearChanged();
    const unsigned before = series.revision();
    series.Clear();
    EXPECT_EQ(notices, 2);
    EXPECT_NE(series.revision(), before);
}

// SeriesList indexes series in the order addSeries added them, and an index past the end fails
// with a ChartError.
TEST(TChart, AddressesSeriesByPosition)
{
    TChart chart;
    chart.addSeries<TBarSeries>("a");
    chart.addSeries<TLineSeries>("b");
    EXPECT_EQ(chart.SeriesList(1).Title(), "b");
    EXPECT_EQ(chart.SeriesList(0).kind(), TChartSeries::Kind::Bar);
    EXPECT_EQ(messageOf([&] { chart.SeriesList(2); }), "List index out of bounds (2)");
}

// A view redraws a series or an axis when its revision moves, so it must move
// exactly when what it would draw changed.
TEST(TChartSeries, RevisionMovesOnlyWhenThePointsChanged)
{
    // Two fill functions that read only first and count. rising gives y = first + k and flat gives
    // y = first for every k, so their recipes differ only in the function.
    const PendingPoints::Fill rising = [](TChartSeries &s, const PendingPoints &r) {
        for (int k = 0; k < r.count; ++k)
            s.AddXY(k, r.first + k);
    };
    const PendingPoints::Fill flat = [](TChartSeries &s, const PendingPoints &r) {
        for (int k = 0; k < r.count; ++k)
            s.AddXY(k, r.first);
    };
    using Step = std::function<void(TChartSeries &)>;
    const Step none = [](TChartSeries &) {};
    // A recipe of four rising points starting at y = 1. The other cases vary its number, its count
    // or its function.
    const Step recipe = [&](TChartSeries &s) { s.setPending({rising, 1.0, 0.0, 4}); };
    const Step twoPoints = [](TChartSeries &s) {
        s.AddXY(0, 1);
        s.AddXY(5, 1);
    };
    struct Case {
        const char *name;
        Step before;  // the state whose revision is read first
        Step edit;
        bool moves;
    };
    // A recipe set again with identical function and numbers keeps the revision, even after Clear.
    // Points added one by one always move it, even when they are identical to the ones before.
    const std::vector<Case> cases = {
        {"cleared and given the same recipe", recipe,
         [&](TChartSeries &s) {
             s.Clear();
             recipe(s);
         },
         false},
        {"the same recipe, worked out in between",
         [&](TChartSeries &s) {
             recipe(s);
             // Reading Count works the recipe's points out, so the next setPending meets a series
             // that is no longer pending.
             s.Count();
         },
         recipe, false},
        {"a recipe with another number", recipe, [&](TChartSeries &s) { s.setPending({rising, 1.5, 0.0, 4}); }, true},
        {"a recipe with another count", recipe, [&](TChartSeries &s) { s.setPending({rising, 1.0, 0.0, 5}); }, true},
        {"another function of the same numbers", recipe, [&](TChartSeries &s) { s.setPending({flat, 1.0, 0.0, 4}); },
         true},
        {"a recipe cleared and left empty", recipe, [](TChartSeries &s) { s.Clear(); }, true},
        {"an empty series cleared", none, [](TChartSeries &s) { s.Clear(); }, false},
        {"an empty series given a recipe", none, recipe, true},
        {"a recipe's point edited", recipe, [](TChartSeries &s) { s.SetYValue(0, 9.0); }, true},
        {"a point set to the value it holds", twoPoints,
         [](TChartSeries &s) {
             s.SetXValue(1, 5.0);
             s.SetYValue(0, 1.0);
         },
         false},
        {"a point moved", twoPoints, [](TChartSeries &s) { s.SetXValue(1, 6.0); }, true},
        {"points drawn one by one again, even the same", twoPoints,
         [&](TChartSeries &s) {
             s.Clear();
             twoPoints(s);
         },
         true},
    };
    // Each case gets a fresh chart. Only the revision read between before and edit is compared.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TChart chart;
        auto &series = chart.addSeries<TLineSeries>("LF(TR)");
        c.before(series);
        const unsigned before = series.revision();
        c.edit(series);
        const unsigned after = series.revision();
        EXPECT_EQ(after != before, c.moves);
        // Read again with no edit between, it stays.
        EXPECT_EQ(series.revision(), after);
    }
}

TEST(TChartAxis, RevisionMovesOnlyWhenAnEndChanges)
{
    struct Case {
        const char *name;
        double minimum;
        double maximum;
        bool moves;
    };
    // The axis starts at 0 to 6. Each case then sets minimum first and maximum second, so every
    // pair stays valid at each step. Example: the case with a new maximum sets 0, then 7.
    for (const Case &c : {Case{"both ends set to what they hold", 0.0, 6.0, false}, Case{"a new maximum", 0.0, 7.0, true},
                          Case{"a new minimum", -1.0, 6.0, true}}) {
        SCOPED_TRACE(c.name);
        TChart chart;
        chart.LeftAxis.setMaximum(6);
        chart.LeftAxis.setMinimum(0);
        const unsigned before = chart.LeftAxis.revision();
        // Clearing after the setup means changed() reports only this case's own edits, matching
        // whether the revision moved.
        chart.clearChanged();
        chart.LeftAxis.setMinimum(c.minimum);
        chart.LeftAxis.setMaximum(c.maximum);
        EXPECT_EQ(chart.LeftAxis.revision() != before, c.moves);
        EXPECT_EQ(chart.changed(), c.moves);
    }
}

}  // namespace
