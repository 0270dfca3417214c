// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of ticks with whatever a student might type into the eight boxes,
// mode switches and button presses in between. After every tick either it
// succeeded and every number held is finite and where it belongs, or it failed
// with the message the first bad input or fault calls for and left the run as
// a failed tick may leave it. Seeded, so a failure repeats: set
// VADORIM_TICK_SEED to the seed printed with it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "model/FloatChecks.h"
#include "model/NumberText.h"
#include "tests/hardening/RandomTexts.h"
#include "fuzz/ReferenceNumber.h"
#include "tests/model/SimulationFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

constexpr Input kReadOrder[] = {Input::L, Input::K, Input::R, Input::mi, Input::TR, Input::D, Input::P, Input::N};
constexpr std::size_t kSeriesCount = kChart1SeriesCount;

double TModelState::*fieldOf(Input input)
{
    switch (input) {
    case Input::L: return &TModelState::L;
    case Input::K: return &TModelState::K;
    case Input::R: return &TModelState::R;
    case Input::mi: return &TModelState::mi;
    case Input::TR: return &TModelState::TR;
    case Input::D: return &TModelState::D;
    case Input::P: return &TModelState::P;
    case Input::N: return &TModelState::N;
    }
    return &TModelState::L;
}


bool sameBits(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// How reading the inputs must end, worked out from the texts alone with the
// reference reading.
struct ExpectedReading {
    std::optional<std::string> failure;  // the message of the first input that cannot be stored
    std::size_t inputsStored = 0;        // inputs stored before it (all eight without a failure)
    bool stepCountStored = false;        // whether the step count was set from the new L
};

ExpectedReading expectedReading(const HeadlessControls &controls, char separator)
{
    ExpectedReading expected;
    for (Input input : kReadOrder) {
        const std::string &text = controls.inputText(input);
        const fuzz::ReferenceReading reading = fuzz::referenceReading(text, separator);
        if (!reading.accepted) {
            expected.failure = reading.message;
            return expected;
        }
        if (std::fabs(reading.value) >= kDoubleOverflowThreshold) {
            expected.failure = kOverflowMessage;
            return expected;
        }
        ++expected.inputsStored;
        if (input == Input::L) {
            const long double steps = std::nearbyint(static_cast<double>(reading.value) / 0.25L);
            if (std::fabs(steps) >= 0x1p63L)
                expected.failure = kInvalidOperationMessage;
            else if (steps > 400000)
                expected.failure = kSpacingTooLargeMessage;
            if (expected.failure)
                return expected;
            expected.stepCountStored = true;
        }
    }
    return expected;
}

// The faults that the arithmetic and the chart may report once the inputs are in.
const std::set<std::string> kComputationMessages = {
    kOverflowMessage,
    kInvalidOperationMessage,
    kZeroDivideMessage,
    "Axis Maximum Value must be >= Minimum",
    "Axis Minimum Value must be <= Maximum",
};

// L / 0.25 rounded to even, kept to its low 32 bits as the state stores it
// (L is known to be within the 64-bit range here).
std::int32_t stepCountOf(double L)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::nearbyint(L / 0.25L)));
}

struct ChartSnapshot {
    std::size_t count[kSeriesCount];
    unsigned revision[kSeriesCount];
};

ChartSnapshot snapshot(const TChart &chart)
{
    ChartSnapshot s{};
    for (std::size_t k = 0; k < kSeriesCount; ++k) {
        s.count[k] = chart.SeriesList(k).Count();
        s.revision[k] = chart.SeriesList(k).revision();
    }
    return s;
}

class TickProperty : public ::testing::TestWithParam<char> {
protected:
    void runSeed(std::uint64_t seed, int ticks);
    void checkAfterTick(const SimulationRig &rig, const TModelState &before, const ChartSnapshot &chartBefore,
                        const std::string &timeTextBefore, const std::optional<std::string> &failure);

    // The separator of the user's locale as it stands; it starts as the parameter.
    char separator() const { return separator_; }
    char separator_ = ',';
    // Grid size each snapshot curve (LF(TR), LF (N)) was last drawn with.
    std::size_t drawnSize_[kSeriesCount] = {};
    int failedTicks_ = 0;
    std::map<std::string, int> failuresByMessage_;
    int succeededTicks_ = 0;
};

void TickProperty::checkAfterTick(const SimulationRig &rig, const TModelState &before,
                                  const ChartSnapshot &chartBefore, const std::string &timeTextBefore,
                                  const std::optional<std::string> &failure)
{
    const TModelState &s = rig.state();
    const TChart &chart = rig.chart;

    // Never a NaN or an infinity in the state, whatever happened.
    for (double value : {s.L, s.K, s.R, s.mi, s.TR, s.D, s.P, s.N, s.t, s.h0, s.ht, s.alpha, s.Deq})
        ASSERT_TRUE(std::isfinite(value)) << "state holds " << value;
    ASSERT_TRUE(s.NPending == 0 || s.NPending == 1) << s.NPending;

    // The drains are never lost, and every curve holds finite points in ascending x.
    ASSERT_EQ(chart.SeriesList(kDrainSeries).Count(), 2u);
    for (std::size_t k = 0; k < kSeriesCount; ++k) {
        const TChartSeries &series = chart.SeriesList(k);
        for (std::size_t i = 0; i < series.Count(); ++i) {
            ASSERT_TRUE(std::isfinite(series.XValues()[i]) && std::isfinite(series.YValues()[i]))
                << "series " << k << " point " << i;
            if (i > 0) {
                ASSERT_LE(series.XValues()[i - 1], series.XValues()[i]) << "series " << k;
            }
        }
    }
    ASSERT_LE(chart.LeftAxis.Minimum(), chart.LeftAxis.Maximum());
    ASSERT_LE(chart.BottomAxis.Minimum(), chart.BottomAxis.Maximum());

    // A curve drawn in this tick has one point per grid position; one left
    // from earlier keeps the size it was drawn with.
    const std::size_t gridSize = s.StepCount >= 0 ? static_cast<std::size_t>(s.StepCount) + 1 : 0;
    const ChartSnapshot after = snapshot(chart);
    for (std::size_t k : {kLiveSeries, kIntervalSeries, kRootZoneSeries, kCheckDaySeries}) {
        if (after.revision[k] != chartBefore.revision[k] && after.count[k] != 0) {
            ASSERT_EQ(after.count[k], gridSize) << "series " << k << " redrawn";
            drawnSize_[k] = gridSize;
        }
        if (after.count[k] != 0) {
            ASSERT_EQ(after.count[k], drawnSize_[k]) << "series " << k;
        }
    }

    const ExpectedReading reading = expectedReading(rig.controls, separator());
    if (failure) {
        ++failedTicks_;
        ++failuresByMessage_[failure->ends_with("is not a valid floating point value") ? "(conversion)" : *failure];
        // A failed tick does not advance the time, leaves the live curve as it
        // was and the root-zone line empty.
        ASSERT_TRUE(sameBits(s.t, before.t)) << s.t << " against " << before.t;
        ASSERT_EQ(after.revision[kLiveSeries], chartBefore.revision[kLiveSeries]);
        ASSERT_EQ(after.count[kRootZoneSeries], 0u);
        ASSERT_GE(s.IrrigationCount - before.IrrigationCount, 0);
        ASSERT_LE(s.IrrigationCount - before.IrrigationCount, 2);

        if (!reading.failure) {
            ASSERT_TRUE(kComputationMessages.count(*failure)) << "unexpected message: " << *failure;
            return;
        }
        ASSERT_EQ(*failure, *reading.failure);
        // Failing while reading: the inputs read so far hold their new values,
        // the others and everything computed from them are as they were.
        for (std::size_t k = 0; k < std::size(kReadOrder); ++k) {
            const Input input = kReadOrder[k];
            const double expected =
                k < reading.inputsStored
                    ? static_cast<double>(fuzz::referenceReading(rig.controls.inputText(input), separator()).value)
                    : before.*fieldOf(input);
            ASSERT_TRUE(sameBits(s.*fieldOf(input), expected)) << inputName(input);
        }
        ASSERT_EQ(s.StepCount, reading.stepCountStored ? stepCountOf(s.L)
                                                       : before.StepCount);
        for (double TModelState::*field : {&TModelState::h0, &TModelState::ht, &TModelState::alpha, &TModelState::Deq})
            ASSERT_TRUE(sameBits(s.*field, before.*field));
        ASSERT_EQ(s.IrrigationCount, before.IrrigationCount);
        ASSERT_EQ(s.NPending, before.NPending);
        for (std::size_t k : {kLiveSeries, kIntervalSeries, kCheckDaySeries, kDrainSeries})
            ASSERT_EQ(after.revision[k], chartBefore.revision[k]) << "series " << k;
        ASSERT_EQ(rig.controls.timeText(), timeTextBefore);
        return;
    }

    ++succeededTicks_;
    ASSERT_FALSE(reading.failure) << *reading.failure;
    // Every input holds exactly what its text reads as, except the interval
    // that rain keeps one day ahead of the time.
    for (Input input : kReadOrder) {
        const fuzz::ReferenceReading reading = fuzz::referenceReading(rig.controls.inputText(input), separator());
        const double expected = input == Input::TR && rig.controls.rainChecked() ? storeDouble(before.t + 1.0L)
                                                                                 : static_cast<double>(reading.value);
        ASSERT_TRUE(sameBits(s.*fieldOf(input), expected)) << inputName(input);
    }
    ASSERT_EQ(s.StepCount, stepCountOf(s.L));
    ASSERT_EQ(after.count[kLiveSeries], gridSize);
    ASSERT_EQ(after.count[kRootZoneSeries], gridSize);
    ASSERT_EQ(chart.SeriesList(kDrainSeries).XValues()[1], s.L);
    ASSERT_EQ(chart.LeftAxis.Maximum(), s.P);
    ASSERT_EQ(chart.LeftAxis.Minimum(), -s.D);
    ASSERT_EQ(chart.BottomAxis.Maximum(), s.L);
    ASSERT_EQ(rig.controls.timeText(), formatFloat(before.t, std::string(1, separator())).view());
    // The time moves on by one tick, or starts again after an irrigation.
    ASSERT_TRUE(s.t == storeDouble(before.t + 0.01L) || s.t == storeDouble(0.01L)) << s.t;
}

void TickProperty::runSeed(std::uint64_t seed, int ticks)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::cout << "[ seed     ] " << seed << " separator '" << GetParam() << "' at first\n";
    RecordProperty("seed", std::to_string(seed));

    separator_ = GetParam();
    RandomTexts texts(seed, separator());
    SimulationRig rig(std::string(1, separator()));
    rig.start();
    for (auto &size : drawnSize_)
        size = 0;

    // Stretches of ordinary typing alternate with stretches where every box
    // holds one of a few edge values, so that edges meet each other.
    bool edges = false;
    for (int tick = 1; tick <= ticks; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        if (tick % 250 == 0)
            edges = texts.chance(0.5);
        auto typed = [&](Input input) { return edges ? texts.edgeText(input) : texts.anyText(input); };
        // What the student does between two ticks.
        if (texts.chance(0.15)) {
            for (int k = texts.between(1, 3); k > 0; --k) {
                const Input input = kReadOrder[texts.between(0, 7)];
                rig.type(input, typed(input));
            }
        }
        if (texts.chance(0.05)) {
            // Refill every box, so runs get going again.
            for (Input input : kReadOrder)
                rig.type(input, edges ? texts.edgeText(input) : texts.sensibleText(input));
        }
        if (texts.chance(0.002)) {
            // The user switches the regional settings while the program runs:
            // the texts already typed stay as they are.
            separator_ = separator_ == ',' ? '.' : ',';
            rig.simulation.setDecimalSeparator(std::string(1, separator_));
            texts.setSeparator(separator_);
        }
        if (texts.chance(0.03)) {
            if (rig.controls.rainChecked())
                rig.controls.checkIrrigation();
            else
                rig.controls.checkRain();
        }
        if (texts.chance(0.01))
            rig.simulation.Button3Click();
        if (texts.chance(0.01))
            rig.simulation.Button1Click();
        if (texts.chance(0.005))
            rig.simulation.Button2Click();
        if (!rig.controls.timerEnabled()) {
            if (texts.chance(0.2))
                rig.simulation.Button1Click();
            continue;
        }

        const TModelState before = rig.state();
        const ChartSnapshot chartBefore = snapshot(rig.chart);
        const std::string timeTextBefore = rig.controls.timeText();
        std::optional<std::string> failure;
        try {
            rig.simulation.Timer1Timer();
        } catch (const std::exception &error) {
            failure = error.what();
        }
        checkAfterTick(rig, before, chartBefore, timeTextBefore, failure);
        if (::testing::Test::HasFatalFailure()) {
            std::cout << "[ inputs   ]";
            for (Input input : kReadOrder)
                std::cout << ' ' << inputName(input) << "=[" << rig.controls.inputText(input) << ']';
            std::cout << (rig.controls.rainChecked() ? " rain" : " irrigation") << ", separator '"
                      << separator() << "'\n";
            return;
        }
    }
}

TEST_P(TickProperty, EveryTickSucceedsCleanlyOrFailsWithItsMessage)
{
    std::uint64_t firstSeed = 20261212;
    int seeds = 8;
    if (const char *fixed = std::getenv("VADORIM_TICK_SEED")) {
        firstSeed = std::strtoull(fixed, nullptr, 10);
        seeds = 1;
    }
    for (int k = 0; k < seeds; ++k) {
        runSeed(firstSeed + static_cast<std::uint64_t>(k), 5000);
        if (HasFatalFailure())
            return;
    }
    std::cout << "[ ticks    ] " << succeededTicks_ << " succeeded, " << failedTicks_ << " failed\n";
    for (const auto &[message, count] : failuresByMessage_)
        std::cout << "[ failures ] " << count << " x " << message << '\n';
    // The default seeds must exercise both sides, or the test proves little.
    // (A single seed may spend most of its run in a state that fails on
    // every tick, such as a chart bottom left above every surface typed since.)
    if (seeds > 1) {
        EXPECT_GT(succeededTicks_, 1000);
        EXPECT_GT(failedTicks_, 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, TickProperty, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace
}  // namespace vadorim::testing
