// SPDX-License-Identifier: GPL-3.0-or-later
// Rain runs and what --at does between ticks: new simulation, "Ligar", the
// mode buttons and texts typed into the boxes.
#include <gtest/gtest.h>

#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

std::vector<CsvRecord> runRows(std::vector<std::string> args)
{
    args.insert(args.begin(), {"--decimal-separator", ","});
    const SimResult result = runSim(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return tickRows(result);
}

// A row without its tick number, to compare ticks of two runs.
CsvRecord withoutTick(CsvRecord row)
{
    row.erase(row.begin());
    return row;
}

TEST(RainRun, OneRechargeOnlyWithTheIrrigationControlsHidden)
{
    const auto rows = runRows({"--mode", "chuva", "--ticks", "1500"});
    ASSERT_EQ(rows.size(), 1500u);
    for (const CsvRecord &r : rows) {
        SCOPED_TRACE(r[kTick]);
        ASSERT_EQ(r[kIrrigacoes], "1");
        ASSERT_EQ(r[kControlesVisiveis], "0");
        ASSERT_EQ(r[kLfTr], "0");
        ASSERT_EQ(readDouble(r[kH0]), 0.2);
        ASSERT_EQ(r[kLfN], r[kTick] == "302" ? "1" : "0");
    }
    // The water table keeps falling from its one recharge.
    EXPECT_LT(readDouble(rows[1499][kHt]), readDouble(rows[701][kHt]));
}

TEST(NewSimulation, RunAfterNovaAt50MatchesAFreshRun)
{
    const auto fresh = runRows({"--ticks", "702"});
    const auto rows = runRows({"--ticks", "751", "--at", "50:nova"});
    ASSERT_EQ(rows.size(), 751u);
    EXPECT_EQ(rows[48][kTempo], "0,48");  // the run before, untouched up to tick 49
    EXPECT_EQ(rows[49][kTempo], "0");
    EXPECT_EQ(rows[49][kIrrigacoes], "1");
    for (std::size_t k = 0; k < fresh.size(); ++k) {
        SCOPED_TRACE(k + 50);
        ASSERT_EQ(withoutTick(rows[k + 49]), withoutTick(fresh[k]));
    }
    EXPECT_EQ(rows[750][kLfTr], "1");
    EXPECT_EQ(rows[750][kIrrigacoes], "2");
}

TEST(Ligar, PressedAgainRedrawsTheCheckDayCurveOnTheNextTick)
{
    const auto rows = runRows({"--ticks", "510", "--at", "500:ligar"});
    EXPECT_EQ(rows[301][kLfN], "1");
    EXPECT_EQ(rows[498][kLfN], "0");
    EXPECT_EQ(rows[499][kLfN], "1");
    EXPECT_EQ(rows[499][kNPending], "0");
    EXPECT_EQ(rows[500][kLfN], "0");
}

TEST(ModeButtons, RainHidesTheControlsAndIrrigationBringsTheOverdueRecharge)
{
    // Rain from the start keeps TR a day ahead; back in irrigation on tick 800
    // the time (7.99 days) is past the 7-day interval, so the recharge fires at once.
    const auto rows = runRows({"--mode", "chuva", "--ticks", "805", "--at", "800:irrigacao"});
    EXPECT_EQ(rows[798][kIrrigacoes], "1");
    EXPECT_EQ(rows[798][kControlesVisiveis], "0");
    EXPECT_EQ(rows[799][kIrrigacoes], "2");
    EXPECT_EQ(rows[799][kLfTr], "1");
    EXPECT_EQ(rows[799][kControlesVisiveis], "1");
    EXPECT_EQ(readDouble(rows[799][kT]), 0.01);
}

TEST(ModeButtons, RainMidRunHidesTheControlsFromThatTickOn)
{
    const auto rows = runRows({"--ticks", "102", "--at", "100:chuva"});
    EXPECT_EQ(rows[98][kControlesVisiveis], "1");
    EXPECT_EQ(rows[99][kControlesVisiveis], "0");
    EXPECT_EQ(rows[101][kControlesVisiveis], "0");
    EXPECT_EQ(readDouble(rows[99][kH0]), 0.2);
}

TEST(TypedInputs, ActionsOfOneTickRunInTheOrderGiven)
{
    const struct {
        std::vector<std::string> at;
        int status;
    } cases[] = {
        {{"--at", "10:K=abc", "--at", "10:K=0,7"}, 0},
        {{"--at", "10:K=0,7", "--at", "10:K=abc"}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at[1] + " then " + c.at[3]);
        std::vector<std::string> args{"--decimal-separator", ",", "--ticks", "12"};
        args.insert(args.end(), c.at.begin(), c.at.end());
        EXPECT_EQ(runSim(args).status, c.status);
    }
}

TEST(TypedInputs, AnActionWaitsForItsTickAndCountsFromThere)
{
    // Given out of tick order on the command line.
    const auto rows = runRows({"--ticks", "12", "--at", "10:L=20", "--at", "5:D=2"});
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_LT(readDouble(rows[3][kDeq]), 1.5);
    EXPECT_GT(readDouble(rows[4][kDeq]), 2.0);
    EXPECT_EQ(rows[8][kStepCount], "152");
    EXPECT_EQ(rows[9][kStepCount], "80");
}

}  // namespace
}  // namespace vadorim::testing
