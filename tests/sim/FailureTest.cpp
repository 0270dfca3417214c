// SPDX-License-Identifier: GPL-3.0-or-later
// A tick that fails: its message on standard error, the rows before it, exit
// status 1, and the chart still written as the failure left it.
#include <gtest/gtest.h>

#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

TEST(FailingTick, ReportsTheWindowsMessageAndStops)
{
    const struct {
        std::vector<std::string> args;
        std::string err;
        std::size_t rowsBefore;
    } cases[] = {
        {{"--mi", "0"}, "tick 1: Floating point division by zero\n", 0},
        {{"--K", "0", "--mi", "0"}, "tick 1: Invalid floating point operation\n", 0},
        {{"--K", "abc"}, "tick 1: 'abc' is not a valid floating point value\n", 0},
        {{"--L", "  "}, "tick 1: '  ' is not a valid floating point value\n", 0},
        {{"--K", "1,2,3"}, "tick 1: '1,2,3' is not a valid floating point value\n", 0},
        {{"--L", "1e400"}, "tick 1: Floating point overflow\n", 0},
        {{"--L", "-5"}, "tick 1: Axis Maximum Value must be >= Minimum\n", 0},
        {{"--P", "-2"}, "tick 1: Axis Maximum Value must be >= Minimum\n", 0},
        {{"--D", "-2"}, "tick 1: Axis Minimum Value must be <= Maximum\n", 0},
        {{"--L", "200000"}, "tick 1: Espaçamento L acima do máximo de 100000 m\n", 0},
        // Rain still reads the hidden interval box.
        {{"--mode", "chuva", "--TR", "x"}, "tick 1: 'x' is not a valid floating point value\n", 0},
        {{"--at", "10:K=0.5"}, "tick 10: '0.5' is not a valid floating point value\n", 9},
        {{"--at", "300:mi=0", "--every", "100"}, "tick 300: Floating point division by zero\n", 2},
        // A negative conductivity makes the head grow until it leaves the doubles.
        {{"--K", "-1e6", "--ticks", "100000"}, "", 0},
    };
    for (const auto &c : cases) {
        std::string label;
        for (const std::string &arg : c.args)
            label += arg + " ";
        SCOPED_TRACE(label);
        std::vector<std::string> args{"--decimal-separator", ","};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const SimResult result = runSim(args);
        EXPECT_EQ(result.status, 1);
        if (c.err.empty()) {
            EXPECT_TRUE(result.err.starts_with("tick ")) << result.err;
            EXPECT_TRUE(result.err.ends_with(": Floating point overflow\n")) << result.err;
            continue;
        }
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(tickRows(result).size(), c.rowsBefore);
    }
}

TEST(FailingTick, ChartIsStillWrittenAsTheFailureLeftIt)
{
    TempDir dir;
    const std::string chartPath = dir.file("chart.csv");
    const SimResult result =
        runSim({"--decimal-separator", ",", "--at", "10:mi=0", "--chart-out", chartPath});
    ASSERT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tick 10: Floating point division by zero\n");

    std::size_t points[5] = {};
    for (const CsvRecord &record : parseCsv(readFile(chartPath))) {
        if (record[0] == "series")
            ++points[std::stoul(record[1])];
    }
    EXPECT_EQ(points[0], 153u);  // LF(t) of tick 9
    EXPECT_EQ(points[2], 0u);    // RAÍZES, emptied by the failing tick before it failed
    EXPECT_EQ(points[4], 2u);
}

TEST(UnwritableOutput, EndsWithStatus1AndSaysWhichFile)
{
    const SimResult result = runSim({"--ticks", "100000", "--every", "1000", "--chart-out", "/dev/full"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("'/dev/full'"), std::string::npos) << result.err;
    EXPECT_EQ(tickRows(result).size(), 100u);  // the rows were written before the chart
}

}  // namespace
}  // namespace vadorim::testing
