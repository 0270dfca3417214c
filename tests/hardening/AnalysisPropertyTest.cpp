// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis under whatever a student might type into the eight boxes, in
// both modes and under both separators: every question ends, with an answer
// that holds together or with the message the window's first tick gives (or
// one of the analysis's own). Seeded, so a failure repeats: set
// VADORIM_ANALYSIS_SEED to the seed printed with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <utility>
#include <optional>

#include "analysis/Analysis.h"
#include "analysis/AnalysisMessages.h"
#include "model/FloatChecks.h"
#include "model/ModelError.h"
#include "tests/hardening/RandomTexts.h"
#include "tests/model/SimulationFixture.h"
#include "model/TickSteps.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// Caps well below the defaults keep the whole test within seconds; the
// defaults only make each case longer, not different in kind.
constexpr AnalysisLimits kLimits{2000, 60000};

// These are the messages a computation may end with when no input is out of bounds and no cap is
// hit.
const std::set<std::string> kComputationMessages = {
    kOverflowMessage,
    kInvalidOperationMessage,
    kZeroDivideMessage,
    "Axis Maximum Value must be >= Minimum",
    "Axis Minimum Value must be <= Maximum",
};

// These cap messages depend only on kLimits, so they are built once for lookup.
const std::set<std::string> kCapMessages = {
    notConvergedInCyclesMessage(kLimits.maxCycles),
    notConvergedInTicksMessage(kLimits.maxTicks),
    checkDayNotReachedMessage(kLimits.maxTicks),
};

// A cap message of these inputs: one of kCapMessages, one interval longer than
// the tick cap (TR as it reads, without its spaces), or, for the spacing
// finder, the tick cap at a spacing it tried, in whole centimetres.
bool isCapMessage(const std::string &message, const AnalysisInputs &inputs, bool spacingSearch)
{
    if (kCapMessages.count(message))
        return true;
    // TR is quoted in its message without surrounding spaces. For an all-space text,
    // find_first_not_of gives npos and min clamps it to the size, which empties the string. The
    // next erase then starts at npos + 1, which wraps to 0, and removes nothing more.
    std::string interval = inputs.texts[static_cast<std::size_t>(Input::TR)];
    interval.erase(0, std::min(interval.find_first_not_of(' '), interval.size()));
    interval.erase(interval.find_last_not_of(' ') + 1);
    if (message == intervalBeyondTickCapMessage(interval, kLimits.maxTicks))
        return true;
    // The message is built with "@" in place of the spacing, so the fixed text before and after it
    // can be split off and the middle checked on its own.
    const std::string pattern = spacingSearchNotConvergedMessage(kLimits.maxTicks, "@");
    const std::string before = pattern.substr(0, pattern.find('@'));
    const std::string after = pattern.substr(pattern.find('@') + 1);
    // The message must be longer than the prefix and suffix together, so that some spacing text
    // lies between them.
    if (!spacingSearch || message.size() <= before.size() + after.size() || !message.starts_with(before) ||
        !message.ends_with(after))
        return false;
    // Metres, the separator, two decimals.
    const std::string spacing = message.substr(before.size(), message.size() - before.size() - after.size());
    // A spacing needs at least one digit, the separator, and two decimals, for example "1,25".
    if (spacing.size() < 4)
        return false;
    // For "12,50" this is index 2. The separator is assumed to be one byte, as it always is in
    // this test.
    const std::size_t separator = spacing.size() - 3;
    // The first non-digit must be the separator and nothing after it may be a non-digit, so
    // "12,50" passes and "1,2,50" fails.
    return spacing.substr(separator, 1) == inputs.decimalSeparator &&
           spacing.find_first_not_of("0123456789") == separator &&
           spacing.find_first_not_of("0123456789", separator + 1) == std::string::npos;
}

// The message of the window's first tick on these inputs, if it fails.
std::optional<std::string> firstTickFailure(const AnalysisInputs &inputs)
{
    // A fresh rig gets each text typed into its box and the rain box ticked when asked. It is then
    // started and run for one timer tick, as the window would run.
    SimulationRig rig(inputs.decimalSeparator);
    for (std::size_t k = 0; k < inputs.texts.size(); ++k)
        rig.type(static_cast<Input>(k), inputs.texts[k]);
    if (inputs.rain)
        rig.controls.checkRain();
    rig.start();
    try {
        // Any std::exception counts as a failure, and its what() is the text the analysis is
        // expected to repeat.
        rig.simulation.Timer1Timer();
    } catch (const std::exception &failure) {
        return failure.what();
    }
    return std::nullopt;
}

// The refusal the analysis owes a field that cannot exist: the first input in
// the inputs' order out of its bounds (L, K, R, mi, P and, in irrigation, TR
// above 0; D and N not below 0; L only when the question reads it), with its
// message, provided every text checked reads. None otherwise.
std::optional<std::pair<Input, std::string>> impossibleField(const AnalysisInputs &inputs, bool withSpacing)
{
    std::vector<std::pair<Input, double>> read;
    // The order of this list decides which refusal is expected when several inputs are out of
    // bounds.
    for (const Input input : {Input::L, Input::K, Input::R, Input::mi, Input::TR, Input::D, Input::P, Input::N}) {
        if ((input == Input::L && !withSpacing) || (input == Input::TR && inputs.rain))
            continue;
        try {
            read.emplace_back(input, readInputText(inputs.texts[static_cast<std::size_t>(input)], inputs.decimalSeparator));
        } catch (const ModelError &) {
            // Every text is read before any bound is checked. So one unreadable text means no
            // impossible-field verdict, even if another value is out of bounds.
            return std::nullopt;
        }
    }
    for (const auto &[input, value] : read) {
        const std::string name(inputName(input));
        if ((input == Input::D || input == Input::N) && value < 0)
            return std::make_pair(input, name + " não pode ser negativo");
        // !(value > 0) also rejects NaN.
        if (input != Input::D && input != Input::N && !(value > 0))
            return std::make_pair(input, name + " deve ser maior que 0");
    }
    return std::nullopt;
}

// The parameter is the decimal separator. outcomes_ tallies each kind of outcome across all cases,
// for the summary and the coverage checks.
class AnalysisProperty : public ::testing::TestWithParam<char> {
protected:
    void checkCase(const AnalysisInputs &inputs);
    std::map<std::string, int> outcomes_;
};

void AnalysisProperty::checkCase(const AnalysisInputs &inputs)
{
    // These three predictions are made before either question is asked, and they decide which
    // outcome each try block accepts.
    const std::optional<std::string> tickFailure = firstTickFailure(inputs);
    // The equilibrium question reads L, while the spacing finder does not.
    const auto noField = impossibleField(inputs, true);
    const auto noFieldButL = impossibleField(inputs, false);

    try {
        const Equilibrium settled = findEquilibriumWithin(inputs, kLimits);
        ASSERT_FALSE(noField) << "no such field: " << noField->second;
        ASSERT_FALSE(tickFailure) << "the first tick fails with " << *tickFailure;
        ++outcomes_["equilibrium found"];
        // An absent optional counts as 0, so only values that are present can fail the finiteness
        // check.
        for (double value : {settled.h0, settled.rootZone, settled.hBefore.value_or(0), settled.hCheckDay.value_or(0)})
            ASSERT_TRUE(std::isfinite(value)) << value;
        ASSERT_EQ(settled.rain, inputs.rain);
        // meets is present exactly when the check-day head is, and then it is true when that head
        // is at or below the root zone.
        ASSERT_EQ(settled.meets.has_value(), settled.hCheckDay.has_value());
        if (settled.meets) {
            ASSERT_EQ(*settled.meets, *settled.hCheckDay <= settled.rootZone);
        }
        // A rain run has a single fall and so a single cycle. Irrigation takes at least two
        // cycles, within the cap.
        if (inputs.rain) {
            ASSERT_TRUE(settled.hCheckDay);
            ASSERT_FALSE(settled.hBefore);
            ASSERT_FALSE(settled.cyclesTo1mm);
            ASSERT_EQ(settled.cycles, 1);
        } else {
            ASSERT_TRUE(settled.hBefore);
            ASSERT_TRUE(settled.cyclesTo1mm);
            ASSERT_GE(*settled.cyclesTo1mm, 1);
            ASSERT_LE(*settled.cyclesTo1mm, settled.cycles);
            ASSERT_GE(settled.cycles, 2);
            ASSERT_LE(settled.cycles, kLimits.maxCycles);
        }
        ASSERT_GE(settled.ticks, 1);
        ASSERT_LE(settled.ticks, kLimits.maxTicks);
    } catch (const AnalysisError &failure) {
        // An impossible field takes precedence. After that come cap messages, which require a
        // clean first tick, then the first tick's own failure, and finally a general computation
        // message.
        const std::string message = failure.what();
        if (noField) {
            ++outcomes_["equilibrium: no such field"];
            ASSERT_EQ(failure.kind(), AnalysisError::Kind::Input);
            ASSERT_EQ(failure.input(), noField->first);
            ASSERT_EQ(message, noField->second);
        } else if (failure.kind() == AnalysisError::Kind::NotConverged) {
            ++outcomes_["equilibrium not converged"];
            ASSERT_FALSE(tickFailure) << "the first tick fails with " << *tickFailure;
            ASSERT_TRUE(isCapMessage(message, inputs, false)) << message;
        } else if (tickFailure) {
            ++outcomes_["equilibrium: first tick's failure"];
            ASSERT_EQ(message, *tickFailure);
        } else {
            ++outcomes_["equilibrium: later failure"];
            ASSERT_TRUE(kComputationMessages.count(message)) << message;
        }
    }

    try {
        const SpacingLimit limit = findLargestSpacingWithin(inputs, kLimits);
        ASSERT_FALSE(noFieldButL) << "no such field: " << noFieldButL->second;
        ++outcomes_["spacing outcome " + std::to_string(static_cast<int>(limit.outcome))];
        switch (limit.outcome) {
        case SpacingLimit::Outcome::Found:
            ASSERT_TRUE(limit.spacing);
            ASSERT_GE(*limit.spacing, kSmallestSpacing);
            ASSERT_LT(*limit.spacing, kLargestSpacing);
            // A found spacing lies in [smallest, largest) and is a whole number of centimetres.
            // For example, 1.25 × 100 rounds to 125, and dividing by 100 gives 1.25 back.
            ASSERT_EQ(std::nearbyint(*limit.spacing * 100) / 100, *limit.spacing);
            break;
        case SpacingLimit::Outcome::LargestMeets:
            // LargestMeets reports the largest spacing itself.
            ASSERT_EQ(limit.spacing, kLargestSpacing);
            break;
        default:
            ASSERT_FALSE(limit.spacing);
        }
    } catch (const AnalysisError &failure) {
        ++outcomes_["spacing failure"];
        const std::string message = failure.what();
        if (noFieldButL) {
            ASSERT_EQ(failure.input(), noFieldButL->first);
            ASSERT_EQ(message, noFieldButL->second);
        } else if (failure.kind() == AnalysisError::Kind::NotConverged) {
            ASSERT_TRUE(isCapMessage(message, inputs, true)) << message;
        } else if (failure.input()) {
            ASSERT_NE(failure.input(), Input::L) << "the finder does not read L: " << message;
            ASSERT_EQ(message, tickFailure.value_or("")) << "a failing input other than L fails the first tick too";
        } else {
            ASSERT_TRUE(kComputationMessages.count(message)) << message;
        }
    }
}

TEST_P(AnalysisProperty, EveryQuestionEndsWithAnAnswerOrItsMessage)
{
    // By default eight consecutive seeds run from a fixed start. The environment variable pins a
    // single seed, so a printed seed repeats its cases. strtoull yields 0 for text that does not
    // parse.
    std::uint64_t firstSeed = 20261213;
    int seeds = 8;
    if (const char *fixed = std::getenv("VADORIM_ANALYSIS_SEED")) {
        firstSeed = std::strtoull(fixed, nullptr, 10);
        seeds = 1;
    }
    const auto began = std::chrono::steady_clock::now();
    for (int seed = 0; seed < seeds; ++seed) {
        const std::uint64_t value = firstSeed + static_cast<std::uint64_t>(seed);
        SCOPED_TRACE("seed " + std::to_string(value));
        RandomTexts texts(value, GetParam());
        for (int k = 0; k < 40; ++k) {
            AnalysisInputs inputs;
            inputs.decimalSeparator = std::string(1, GetParam());
            // Half the cases are rain. One case in five fills every box with edge texts. Otherwise
            // each box gets sensible text with probability 0.85 and arbitrary text the rest of the
            // time.
            inputs.rain = texts.chance(0.5);
            const bool edges = texts.chance(0.2);
            for (std::size_t box = 0; box < inputs.texts.size(); ++box) {
                const auto input = static_cast<Input>(box);
                inputs.texts[box] = edges ? texts.edgeText(input)
                                          : texts.chance(0.85) ? texts.sensibleText(input) : texts.anyText(input);
            }
            checkCase(inputs);
            // An ASSERT inside checkCase only leaves checkCase. This check stops the test and
            // prints the inputs that failed.
            if (HasFatalFailure()) {
                std::cout << "[ inputs   ]";
                for (std::size_t box = 0; box < inputs.texts.size(); ++box)
                    std::cout << ' ' << inputName(static_cast<Input>(box)) << "=[" << inputs.texts[box] << ']';
                std::cout << (inputs.rain ? " rain" : " irrigation") << ", separator '" << GetParam() << "'\n";
                return;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "[ cases    ] " << seeds * 40 << " in " << seconds << " s\n";
    for (const auto &[outcome, count] : outcomes_)
        std::cout << "[ outcomes ] " << count << " x " << outcome << '\n';
    // A single pinned seed's 40 cases need not reach these counts, so the coverage checks run only
    // over several seeds.
    if (seeds > 1) {
        // Both sides must be exercised, or the test proves little.
        EXPECT_GT(outcomes_["equilibrium found"], 10);
        // This key is the spacing outcome whose integer value is 0.
        EXPECT_GT(outcomes_["spacing outcome 0"], 5);
    }
}

// Both decimal separators are tested, and they are named Comma and Point in the test names.
INSTANTIATE_TEST_SUITE_P(BothSeparators, AnalysisProperty, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace
}  // namespace vadorim::testing
