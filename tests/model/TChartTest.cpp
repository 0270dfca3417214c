// SPDX-License-Identifier: GPL-3.0-or-later
// The chart data: point order, point edits, axis range checks and change notices.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "chart/ChartError.h"
#include "chart/TChart.h"

namespace {

std::vector<std::pair<double, double>> points(const TChartSeries &series)
{
    std::vector<std::pair<double, double>> out;
    for (std::size_t i = 0; i < series.Count(); ++i)
        out.emplace_back(series.XValues()[i], series.YValues()[i]);
    return out;
}

std::string messageOf(auto &&action)
{
    try {
        action();
    } catch (const ChartError &e) {
        return e.what();
    }
    return "no failure";
}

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

    for (int k = 0; k < 1000; ++k)
        series.AddXY(k, k);
    const double *storage = series.XValues().data();
    series.Clear();
    EXPECT_EQ(series.Count(), 0u);
    for (int k = 0; k < 1000; ++k)
        series.AddXY(k, k);
    EXPECT_EQ(series.XValues().data(), storage);
}

TEST(TChartAxis, RefusesAnInvertedRangeOnceLoaded)
{
    TChart chart;
    chart.beginLoad();
    chart.LeftAxis.setMaximum(6);
    chart.LeftAxis.setMinimum(10);  // not checked while loading
    chart.LeftAxis.setMinimum(0);
    chart.endLoad();

    EXPECT_EQ(messageOf([&] { chart.LeftAxis.setMaximum(-0.5); }), "Axis Maximum Value must be >= Minimum");
    EXPECT_EQ(chart.LeftAxis.Maximum(), 6);
    EXPECT_EQ(messageOf([&] { chart.LeftAxis.setMinimum(6.5); }), "Axis Minimum Value must be <= Maximum");
    EXPECT_EQ(chart.LeftAxis.Minimum(), 0);

    // An empty range is accepted from either end.
    EXPECT_EQ(messageOf([&] { chart.LeftAxis.setMaximum(0); }), "no failure");
    EXPECT_EQ(messageOf([&] { chart.LeftAxis.setMinimum(0); }), "no failure");
}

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

TEST(TChart, AddressesSeriesByPosition)
{
    TChart chart;
    chart.addSeries<TBarSeries>("a");
    chart.addSeries<TLineSeries>("b");
    EXPECT_EQ(chart.SeriesList(1).Title(), "b");
    EXPECT_EQ(chart.SeriesList(0).kind(), TChartSeries::Kind::Bar);
    EXPECT_EQ(messageOf([&] { chart.SeriesList(2); }), "List index out of bounds (2)");
}

}  // namespace
