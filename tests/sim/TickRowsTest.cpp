// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a run: the window's texts and the state after each tick, read
// back and compared with the model run in this process, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tests/sim/SimProcess.h"
#include "tests/model/SimulationFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// Compares doubles by their bit patterns, so 0.0 and -0.0 count as different and a column must
// come back as the very same double, not merely an equal one.
std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

class DefaultRunRows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Runs the simulator once for the whole suite with a decimal comma; every test of this
        // fixture reads the same result and rows, which live until TearDownTestSuite deletes them.
        result_ = new SimResult(runSim({"--decimal-separator", ","}));
        rows_ = new std::vector<CsvRecord>(tickRows(*result_));
    }
    static void TearDownTestSuite()
    {
        delete rows_;
        delete result_;
    }

    // Ticks count from 1, so tick 1 is element 0; at() throws for tick 0 or a tick past the last
    // row instead of reading out of range.
    const CsvRecord &row(std::size_t tick) const { return rows_->at(tick - 1); }

    static SimResult *result_;
    static std::vector<CsvRecord> *rows_;
};

SimResult *DefaultRunRows::result_ = nullptr;
std::vector<CsvRecord> *DefaultRunRows::rows_ = nullptr;

TEST_F(DefaultRunRows, RunsTheDefault702TicksAndSucceeds)
{
    EXPECT_EQ(result_->status, 0);
    EXPECT_EQ(result_->err, "");
    // Without --ticks the run prints 702 rows, and the loop checks that the tick column runs 1, 2,
    // …, 702 with no gap or repeat.
    ASSERT_EQ(rows_->size(), 702u);
    for (std::size_t tick = 1; tick <= rows_->size(); ++tick)
        ASSERT_EQ(row(tick)[kTick], std::to_string(tick));
}

TEST_F(DefaultRunRows, FirstTickCountsTheStartRechargeOnAFlatTable)
{
    // The whole first row compared as text: the numeric columns keep a decimal point and enough
    // digits to read back exactly (0.20000000000000001), while the time column, "0" here, carries
    // no separator.
    const CsvRecord expected{"1", "0", "1", "0.01", "0.20000000000000001", "0", "0.068349060949372292", "1",
                             "152", "1", "1", "0", "0", "0"};
    EXPECT_EQ(row(1), expected);
}

TEST_F(DefaultRunRows, SecondTickShowsTheCommaTimeAndTheGloverHead)
{
    const CsvRecord &r = row(2);
    EXPECT_EQ(r[kTempo], "0,01");
    EXPECT_EQ(r[kIrrigacoes], "1");
    // The time column shows "0,01", yet t reads back as exactly 0.02: the two columns are written
    // separately.
    EXPECT_EQ(readDouble(r[kT]), 0.02);
    EXPECT_NEAR(readDouble(r[kDeq]), 1.1, 1e-15);
    EXPECT_NEAR(readDouble(r[kHt]), 0.232, 0.0005);
    EXPECT_EQ(r[kLfTr], "0");
    EXPECT_EQ(r[kLfN], "0");
    // The comma time is quoted so the row keeps its thirteen fields.
    EXPECT_NE(result_->out.find("\n2,\"0,01\",1,"), std::string::npos);
}

TEST_F(DefaultRunRows, CheckDaySnapshotComesOnTick302Only)
{
    // The accumulated time falls just short of 3 on tick 301, so the check-day snapshot, lf_n = 1,
    // lands on tick 302 at a time of 3.00999999999998; the loop checks no other tick has it.
    EXPECT_EQ(row(301)[kTempo], "2,99999999999998");  // rounding error of the accumulated time
    const CsvRecord &r = row(302);
    EXPECT_EQ(r[kTempo], "3,00999999999998");
    EXPECT_EQ(r[kLfN], "1");
    EXPECT_EQ(r[kNPending], "0");
    EXPECT_NEAR(readDouble(r[kHt]), 0.182, 0.0005);
    for (std::size_t tick = 1; tick <= 702; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(row(tick)[kLfN], tick == 302 ? "1" : "0");
    }
}

TEST_F(DefaultRunRows, IrrigationFiresOnTick702)
{
    // Tick 702 brings the second irrigation: the count goes from 1 to 2, lf_tr is set, and t
    // starts again at 0.01.
    const CsvRecord &r = row(702);
    EXPECT_EQ(r[kIrrigacoes], "2");
    EXPECT_EQ(r[kLfTr], "1");
    EXPECT_EQ(r[kNPending], "1");
    EXPECT_EQ(r[kControlesVisiveis], "1");
    EXPECT_EQ(readDouble(r[kT]), 0.01);
    EXPECT_NEAR(readDouble(r[kHt]), 0.133, 0.0005);
    EXPECT_NEAR(readDouble(r[kH0]), 0.333, 0.0005);
    // No earlier tick may have lf_tr set; ASSERT stops at the first one that does, naming its
    // tick.
    for (std::size_t tick = 1; tick < 702; ++tick)
        ASSERT_EQ(row(tick)[kLfTr], "0") << "tick " << tick;
}

TEST_F(DefaultRunRows, TimeShowsItsFifteenthDigitOnTick83)
{
    // The time text shows up to fifteen significant digits, so a rounding error in the last of
    // them appears, as 0,820000000000001 on tick 83.
    EXPECT_EQ(row(83)[kTempo], "0,820000000000001");
}

// Every printed row against the model run here, tick by tick: the texts
// exactly and the numbers bit for bit, across inputs changed mid-run.
TEST(PrintedNumbers, ReadBackToTheSameDoublesAsTheModelInProcess)
{
    // Each --at takes tick:change; here K, R and L are retyped at ticks 400, 900 and 1200 in comma
    // notation.
    const SimResult result = runSim({"--decimal-separator", ",", "--ticks", "1500", "--at", "400:K=0,7",
                                     "--at", "900:R=25", "--at", "1200:L=20,5"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto rows = tickRows(result);
    ASSERT_EQ(rows.size(), 1500u);

    // Replays the same run in process: the text is typed before run(1) of the tick named in --at,
    // which the test relies on matching how the simulator applies the change.
    SimulationRig rig(",");
    rig.start();
    for (std::size_t tick = 1; tick <= rows.size(); ++tick) {
        if (tick == 400)
            rig.type(Input::K, "0,7");
        if (tick == 900)
            rig.type(Input::R, "25");
        if (tick == 1200)
            rig.type(Input::L, "20,5");
        rig.run(1);

        const CsvRecord &r = rows[tick - 1];
        const TModelState &s = rig.state();
        SCOPED_TRACE(tick);
        ASSERT_EQ(r[kTempo], rig.controls.timeText());
        ASSERT_EQ(r[kIrrigacoes], rig.controls.countText());
        // Every double column must read back to the model's exact bits, not just a close value.
        ASSERT_EQ(bits(readDouble(r[kT])), bits(s.t));
        ASSERT_EQ(bits(readDouble(r[kH0])), bits(s.h0));
        ASSERT_EQ(bits(readDouble(r[kHt])), bits(s.ht));
        ASSERT_EQ(bits(readDouble(r[kAlpha])), bits(s.alpha));
        ASSERT_EQ(bits(readDouble(r[kDeq])), bits(s.Deq));
        ASSERT_EQ(r[kStepCount], std::to_string(s.StepCount));
        ASSERT_EQ(r[kNPending], std::to_string(s.NPending));
        ASSERT_EQ(r[kControlesVisiveis], rig.controls.irrigationControlsVisible() ? "1" : "0");
        // dias is checked against runDayOfTick of the rig's own run tick count, the same function
        // the days tests use.
        ASSERT_EQ(bits(readDouble(r[kDias])), bits(runDayOfTick(rig.simulation.runTicks())));
    }
    EXPECT_EQ(rows.back()[kStepCount], "82");
}

// Negative zero and numbers far from 1 must also come back unchanged.
TEST(PrintedNumbers, ExtremeValuesReadBackExactly)
{
    // A decimal point here, with K, R and mi far from 1, to check printing keeps tiny and huge
    // magnitudes exact.
    const SimResult result = runSim({"--decimal-separator", ".", "--ticks", "3", "--K", "1e-300", "--R", "1e-5",
                                     "--mi", "1e5"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto rows = tickRows(result);
    ASSERT_EQ(rows.size(), 3u);

    SimulationRig rig(".");
    rig.type(Input::K, "1e-300");
    rig.type(Input::R, "1e-5");
    rig.type(Input::mi, "1e5");
    // The inputs are typed before start(3), which runs the three ticks; only the third row is
    // compared.
    rig.start(3);
    EXPECT_EQ(bits(readDouble(rows[2][kAlpha])), bits(rig.state().alpha));
    EXPECT_EQ(bits(readDouble(rows[2][kH0])), bits(rig.state().h0));
    EXPECT_EQ(bits(readDouble(rows[2][kHt])), bits(rig.state().ht));
}

// dias counts the ticks of the run: on across irrigations, "Ligar" and the
// mode buttons, from 0 again after "Nova simulação".
TEST(DaysColumn, CountsTheRunsTicksAcrossIrrigationsAndRestartsAtNova)
{
    // runTick is the tick counted from the last "Nova simulação": with nova at tick 50 it becomes
    // run tick 1, so printed tick 800 is run tick 800 − 50 + 1 = 751.
    const struct {
        std::vector<std::string> args;
        std::size_t tick;
        std::int64_t runTick;  // the tick of the run that row belongs to
    } cases[] = {
        {{"--ticks", "1500"}, 1, 1},
        {{"--ticks", "1500"}, 2, 2},
        {{"--ticks", "1500"}, 702, 702},    // the irrigation tick: t starts again, dias does not
        {{"--ticks", "1500"}, 703, 703},
        {{"--ticks", "1500"}, 1500, 1500},
        {{"--ticks", "800", "--at", "50:nova"}, 49, 49},
        {{"--ticks", "800", "--at", "50:nova"}, 50, 1},
        {{"--ticks", "800", "--at", "50:nova"}, 800, 751},
        {{"--ticks", "600", "--at", "500:ligar", "--at", "520:chuva"}, 600, 600},
        {{"--ticks", "600", "--mode", "chuva"}, 600, 600},
    };
    for (const auto &c : cases) {
        std::string label;
        for (const std::string &arg : c.args)
            label += arg + " ";
        SCOPED_TRACE(label + "tick " + std::to_string(c.tick));
        // Each case starts its own simulator process with its own arguments.
        const auto rows = tickRows(runSim(c.args));
        ASSERT_GE(rows.size(), c.tick);
        // Two checks: the exact bits of runDayOfTick, and closeness to 0.01 per tick after the
        // first, e.g. run tick 751 gives 7.5.
        EXPECT_EQ(bits(readDouble(rows[c.tick - 1][kDias])), bits(runDayOfTick(c.runTick)));
        // Day 0.01 per tick, without the clock's accumulated rounding.
        EXPECT_NEAR(readDouble(rows[c.tick - 1][kDias]), 0.01 * double(c.runTick - 1), 1e-12);
    }
}

TEST(DaysColumn, IsTheLastColumnAndFollowsTheFormat)
{
    // The planilha format separates fields with semicolons and writes a decimal comma: three ticks
    // end with dias = 0.01 × 2, written 0,02.
    const SimResult result = runSim({"--ticks", "3", "--formato", "planilha"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(";lf_tr;lf_n;dias\n"), std::string::npos);
    EXPECT_TRUE(result.out.ends_with(";0,02\n")) << result.out;
}

TEST(EveryKth, PrintsEveryKthTickAndAlwaysTheLast)
{
    // The full 25-row run is the reference: --every 10 keeps ticks 10 and 20 plus the last, 25, at
    // indices 9, 19 and 24.
    const auto all = tickRows(runSim({"--ticks", "25"}));
    const SimResult result = runSim({"--ticks", "25", "--every", "10"});
    ASSERT_EQ(result.status, 0);
    const auto rows = tickRows(result);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], all[9]);
    EXPECT_EQ(rows[1], all[19]);
    EXPECT_EQ(rows[2], all[24]);
}

TEST(EveryKth, LastTickIsNotPrintedTwiceWhenItFallsOnTheStep)
{
    // With 20 ticks and a step of 10, tick 20 is both a step and the last, and appears once.
    const auto rows = tickRows(runSim({"--ticks", "20", "--every", "10"}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][kTick], "20");
}

TEST(EveryKth, ZeroTicksPrintsOnlyTheHeader)
{
    const SimResult result = runSim({"--ticks", "0"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(tickRows(result).empty());
}

// The decimal separator follows the user's locale unless one is given.
class LocaleSeparator : public ::testing::Test {
protected:
    // A Portuguese locale built into a private folder, found through LOCPATH.
    static void SetUpTestSuite()
    {
        // Builds the pt_BR.UTF-8 locale into a temporary folder; built_ is true only if localedef
        // exited with 0, and the tests that need it fail on ASSERT_TRUE(built_) otherwise.
        localeDir_ = new TempDir;
        const std::string command = "localedef -i pt_BR -f UTF-8 '" + localeDir_->file("pt_BR.UTF-8") +
                                    "' >/dev/null 2>&1";
        built_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() { delete localeDir_; }

    // LOCPATH makes locale lookups search the temporary folder, where the built locale is.
    static std::vector<std::string> portugueseEnvironment() { return {"LOCPATH=" + localeDir_->path()}; }

    static TempDir *localeDir_;
    static bool built_;
};

TempDir *LocaleSeparator::localeDir_ = nullptr;
bool LocaleSeparator::built_ = false;

TEST_F(LocaleSeparator, TimeAndDefaultsFollowTheLocale)
{
    ASSERT_TRUE(built_) << "localedef could not build pt_BR.UTF-8 (package locales)";
    const struct {
        const char *locale;
        std::vector<std::string> extraArgs;
        const char *tick2Time;
    } cases[] = {
        {"C", {}, "0.01"},
        {"pt_BR.UTF-8", {}, "0,01"},
        {"pt_BR.UTF-8", {"--decimal-separator", "."}, "0.01"},
        {"C", {"--decimal-separator", ","}, "0,01"},
    };
    for (const auto &c : cases) {
        // The trace names the locale and, when given, the separator argument, which is
        // extraArgs[1].
        SCOPED_TRACE(std::string(c.locale) + (c.extraArgs.empty() ? "" : " " + c.extraArgs[1]));
        std::vector<std::string> args{"--ticks", "2"};
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        // Passes the case's locale and the LOCPATH of the built locale to the simulator process.
        const SimResult result = runSim(args, c.locale, portugueseEnvironment());
        ASSERT_EQ(result.status, 0) << result.err;
        const auto rows = tickRows(result);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][kTempo], c.tick2Time);
        // The numeric columns never follow the locale.
        EXPECT_EQ(rows[1][kT], "0.02");
    }
}

// The separator is named by LC_ALL, LC_NUMERIC or LANG, and counts whether or
// not the system has that locale: the window reads "0,7" under LANG=pt_BR.UTF-8
// on a machine without it, and so does vadorim-sim.
TEST_F(LocaleSeparator, NamedLocaleCountsInstalledOrMissing)
{
    ASSERT_TRUE(built_) << "localedef could not build pt_BR.UTF-8 (package locales)";
    const struct {
        const char *label;
        std::vector<std::string> environment;
        const char *tick2Time;
    } cases[] = {
        {"LANG installed", {"LANG=pt_BR.UTF-8", "LOCPATH=" + localeDir_->path()}, "0,01"},
        {"LANG missing", {"LANG=pt_BR.UTF-8"}, "0,01"},
        {"LC_NUMERIC missing over LANG", {"LANG=en_US.UTF-8", "LC_NUMERIC=pt_BR.UTF-8"}, "0,01"},
        {"LC_NUMERIC=C over LANG installed", {"LANG=pt_BR.UTF-8", "LC_NUMERIC=C", "LOCPATH=" + localeDir_->path()},
         "0.01"},
        {"LC_ALL missing over all", {"LANG=C", "LC_NUMERIC=C", "LC_ALL=de_DE.UTF-8"}, "0,01"},
        {"empty LC_ALL", {"LC_ALL=", "LANG=pt_BR.UTF-8"}, "0,01"},
        {"nothing set", {}, "0.01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // K is written with the separator the case expects, character 1 of "0,01" or "0.01", so
        // "0,7" or "0.7"; the run succeeds only if the simulator picks that same separator.
        const std::string k = std::string("0") + c.tick2Time[1] + "7";
        const SimResult result = runSim({"--ticks", "2", "--K", k}, "", c.environment);
        ASSERT_EQ(result.status, 0) << result.err;
        const auto rows = tickRows(result);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][kTempo], c.tick2Time);
    }
}

TEST_F(LocaleSeparator, CommaTextFailsUnderAPointLocale)
{
    // Under C the separator is a point, so "0,5" does not read and the run exits with 1 on its
    // first tick.
    const SimResult result = runSim({"--ticks", "5", "--K", "0,5"}, "C");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tick 1: '0,5' is not a valid floating point value\n");
}

}  // namespace
}  // namespace vadorim::testing
