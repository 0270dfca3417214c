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
#include <optional>
#include <set>
#include <string>

#include "FloatChecks.h"
#include "NumberText.h"
#include "RandomTexts.h"
#include "ReferenceNumber.h"
#include "SimulationFixture.h"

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

// What reading the inputs must end in, worked out from the texts alone with
// the reference reading: the message of the first input that cannot be
// stored, or nothing when all eight can.
std::optional<std::string> expectedReadingFailure(const HeadlessControls &controls, char separator)
{
    for (Input input : kReadOrder) {
        const std::string &text = controls.inputText(input);
        const fuzz::ReferenceReading reading = fuzz::referenceReading(text, separator);
        if (!reading.accepted)
            return reading.message;
        if (std::fabs(reading.value) >= kDoubleOverflowThreshold)
            return std::string(kOverflowMessage);
        if (input == Input::L) {
            const long double steps = std::nearbyint(static_cast<double>(reading.value) / 0.25L);
            if (std::fabs(steps) >= 0x1p63L)
                return std::string(kInvalidOperationMessage);
            if (steps > 400000)
                return std::string(kSpacingTooLargeMessage);
        }
    }
    return std::nullopt;
}

// The faults that the arithmetic and the chart may report once the inputs are in.
const std::set<std::string> kComputationMessages = {
    kOverflowMessage,
    kInvalidOperationMessage,
    kZeroDivideMessage,
    "Axis Maximum Value must be >= Minimum",
    "Axis Minimum Value must be <= Maximum",
};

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
                        const std::optional<std::string> &failure);

    // The separator of the user's locale as it stands; it starts as the parameter.
    char separator() const { return separator_; }
    char separator_ = ',';
    // Grid size each snapshot curve (LF(TR), LF (N)) was last drawn with.
    std::size_t drawnSize_[kSeriesCount] = {};
    int failedTicks_ = 0;
    int succeededTicks_ = 0;
};

void TickProperty::checkAfterTick(const SimulationRig &rig, const TModelState &before,
                                  const ChartSnapshot &chartBefore, const std::optional<std::string> &failure)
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

    if (failure) {
        ++failedTicks_;
        const std::optional<std::string> readingFailure = expectedReadingFailure(rig.controls, separator());
        if (readingFailure) {
            ASSERT_EQ(*failure, *readingFailure);
        } else {
            ASSERT_TRUE(kComputationMessages.count(*failure)) << "unexpected message: " << *failure;
        }
        // A failed tick does not advance the time, leaves the live curve as it
        // was and the root-zone line empty.
        ASSERT_TRUE(sameBits(s.t, before.t)) << s.t << " against " << before.t;
        ASSERT_EQ(after.revision[kLiveSeries], chartBefore.revision[kLiveSeries]);
        ASSERT_EQ(after.count[kRootZoneSeries], 0u);
        return;
    }

    ++succeededTicks_;
    ASSERT_FALSE(expectedReadingFailure(rig.controls, separator()));
    // Every input holds exactly what its text reads as, except the interval
    // that rain keeps one day ahead of the time.
    for (Input input : kReadOrder) {
        const fuzz::ReferenceReading reading = fuzz::referenceReading(rig.controls.inputText(input), separator());
        const double expected = input == Input::TR && rig.controls.rainChecked() ? storeDouble(before.t + 1.0L)
                                                                                 : static_cast<double>(reading.value);
        ASSERT_TRUE(sameBits(s.*fieldOf(input), expected)) << inputName(input);
    }
    ASSERT_EQ(s.StepCount, static_cast<std::int32_t>(std::nearbyint(s.L / 0.25L)));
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
        std::optional<std::string> failure;
        try {
            rig.simulation.Timer1Timer();
        } catch (const std::exception &error) {
            failure = error.what();
        }
        checkAfterTick(rig, before, chartBefore, failure);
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
    // The generator must exercise both sides, or the test proves little.
    EXPECT_GT(succeededTicks_, 100 * seeds);
    EXPECT_GT(failedTicks_, 100 * seeds);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, TickProperty, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace
}  // namespace vadorim::testing
