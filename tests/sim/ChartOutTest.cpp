// SPDX-License-Identifier: GPL-3.0-or-later
// --chart-out: the points of the five series in list order and the two axis
// ranges, as the run left them.
#include <gtest/gtest.h>

#include <map>

#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

// Gathers a chart file by series index: each series row adds one point to that index's list in
// file order, the title of the last row read stands, axis ranges are kept by axis name, and the
// raw records are kept so tests can check the order of rows.
struct ChartFile {
    std::map<int, std::vector<std::pair<double, double>>> points;
    std::map<int, std::string> titles;
    std::map<std::string, std::pair<double, double>> axes;
    std::vector<CsvRecord> records;
};

// Appends the comma separator and a chart path inside a fresh temporary directory to the caller's
// arguments, runs the simulator and reads the file back while the directory still exists. Every
// row that is not a series row must be an axis row: series rows hold tag, index, title, x and y,
// and axis rows hold tag, name, minimum and maximum.
ChartFile runChart(std::vector<std::string> args, int expectedStatus = 0)
{
    TempDir dir;
    const std::string path = dir.file("chart.csv");
    args.insert(args.end(), {"--decimal-separator", ",", "--chart-out", path});
    const SimResult result = runSim(args);
    // EXPECT rather than ASSERT, so a wrong status is reported and the chart file is still parsed
    // and returned.
    EXPECT_EQ(result.status, expectedStatus) << result.err;

    ChartFile chart;
    chart.records = parseCsv(readFile(path));
    for (const CsvRecord &record : chart.records) {
        if (record[0] == "series") {
            EXPECT_EQ(record.size(), 5u);
            const int index = std::stoi(record[1]);
            chart.titles[index] = record[2];
            // An index only gets an entry in points once it has a row, so a series the run left
            // empty is absent from the map, which is what count(0) checks below.
            chart.points[index].emplace_back(readDouble(record[3]), readDouble(record[4]));
        } else {
            EXPECT_EQ(record[0], "axis");
            EXPECT_EQ(record.size(), 4u);
            // A second row for the same axis name would overwrite the first range.
            chart.axes[record[1]] = {readDouble(record[2]), readDouble(record[3])};
        }
    }
    return chart;
}

TEST(ChartOut, DefaultRunHoldsAllFiveCurvesAndTheAxes)
{
    const ChartFile chart = runChart({});
    const std::map<int, std::string> titles{{0, "LF(t)"}, {1, "LF(TR)"}, {2, "RAÍZES"}, {3, "LF (N)"}, {4, "dreno"}};
    EXPECT_EQ(chart.titles, titles);

    const auto &live = chart.points.at(0);
    // 153 points at x = 0.25 k run from 0 to 152 × 0.25 = 38, the spacing that the bottom axis
    // also shows.
    ASSERT_EQ(live.size(), 153u);
    for (std::size_t k = 0; k < live.size(); ++k)
        ASSERT_EQ(live[k].first, 0.25 * static_cast<double>(k));
    EXPECT_EQ(live.front().second, 0.0);
    EXPECT_EQ(live.back().second, 0.0);
    // Index 76 is x = 76 × 0.25 = 19, half of 38.
    EXPECT_NEAR(live[76].second, 0.133, 0.0005);  // the head at mid-spacing, tick 702

    EXPECT_EQ(chart.points.at(1).size(), 153u);
    EXPECT_EQ(chart.points.at(3).size(), 153u);
    EXPECT_NEAR(chart.points.at(3)[76].second, 0.182, 0.0005);
    ASSERT_EQ(chart.points.at(2).size(), 153u);
    // Exact equality: this point of RAÍZES must be the double 1.0 / 3.0 itself.
    EXPECT_EQ(chart.points.at(2)[100].second, 1.0 / 3.0);
    // The drain series is just its two ends, at x = 0 and at the spacing, both at height 0.
    const std::vector<std::pair<double, double>> drains{{0, 0}, {38, 0}};
    EXPECT_EQ(chart.points.at(4), drains);

    EXPECT_EQ(chart.axes.at("LeftAxis"), std::make_pair(-1.0, 1.0));
    EXPECT_EQ(chart.axes.at("BottomAxis"), std::make_pair(0.0, 38.0));
}

TEST(ChartOut, SeriesComeInListOrderAndTheAxesLast)
{
    const ChartFile chart = runChart({"--ticks", "400"});
    ASSERT_GE(chart.records.size(), 2u);
    int lastIndex = 0;
    // Stops two records short of the end because those two must be the axis rows checked below.
    for (std::size_t k = 0; k + 2 < chart.records.size(); ++k) {
        ASSERT_EQ(chart.records[k][0], "series");
        const int index = std::stoi(chart.records[k][1]);
        // Indices may repeat (many points per series) but never go back, so the series come in
        // list order.
        ASSERT_GE(index, lastIndex);
        lastIndex = index;
    }
    EXPECT_EQ(chart.records[chart.records.size() - 2][1], "LeftAxis");
    EXPECT_EQ(chart.records.back()[1], "BottomAxis");
}

TEST(ChartOut, FollowsTheSpacingTypedMidRun)
{
    // The spacing changes to 20 at tick 10 of 12, so the curve ends at 20 and has 20 / 0.25 + 1 =
    // 81 points.
    const ChartFile chart = runChart({"--ticks", "12", "--at", "10:L=20"});
    EXPECT_EQ(chart.points.at(0).size(), 81u);
    EXPECT_EQ(chart.points.at(0).back().first, 20.0);
    EXPECT_EQ(chart.points.at(4).back(), std::make_pair(20.0, 0.0));
    EXPECT_EQ(chart.axes.at("BottomAxis"), std::make_pair(0.0, 20.0));
}

TEST(ChartOut, BeforeAnyTickOnlyTheDrainsStandAtTheDefaultSpacing)
{
    // With no tick run, the typed L = 20 has not reached the chart: LF(t) has no rows, the drains
    // and bottom axis stay at 38 and the left axis is 0 to 0.
    const ChartFile chart = runChart({"--ticks", "0", "--L", "20"});
    EXPECT_EQ(chart.points.count(0), 0u);
    const std::vector<std::pair<double, double>> drains{{0, 0}, {38, 0}};
    EXPECT_EQ(chart.points.at(4), drains);
    EXPECT_EQ(chart.axes.at("LeftAxis"), std::make_pair(0.0, 0.0));
    EXPECT_EQ(chart.axes.at("BottomAxis"), std::make_pair(0.0, 38.0));
}

}  // namespace
}  // namespace vadorim::testing
