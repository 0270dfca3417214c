// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking the inputs without a window: the same failure, with the
// same message, and the same inputs in the state as the first tick after
// "Ligar" on a window just created.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "chart/ChartError.h"
#include "model/DefaultInputs.h"
#include "model/InputCheck.h"
#include "tests/model/SimulationFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;
using Typed = std::pair<Input, std::string>;

// What a read-and-check ended with: nothing, or the kind of failure and its message.
struct Outcome {
    std::string kind = "none";  // "input L", ..., "model", "chart" or "none"
    std::string message;

    bool operator==(const Outcome &) const = default;
};

template <typename Run>
Outcome outcomeOf(Run run)
{
    try {
        run();
    } catch (const InputError &failure) {
        return {"input " + std::string(inputName(failure.input())), failure.what()};
    } catch (const ModelError &failure) {
        return {"model", failure.what()};
    } catch (const ChartError &failure) {
        return {"chart", failure.what()};
    }
    return {};
}

std::ostream &operator<<(std::ostream &out, const Outcome &outcome)
{
    return out << outcome.kind << ": '" << outcome.message << "'";
}

InputTexts textsFor(std::initializer_list<Typed> typed, const std::string &separator)
{
    InputTexts texts;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        texts[static_cast<std::size_t>(k)] = defaultInputText(static_cast<Input>(k), separator);
    for (const auto &[input, text] : typed)
        texts[static_cast<std::size_t>(input)] = text;
    return texts;
}

// The inputs as stored, bit for bit.
void expectSameInputs(const TModelState &read, const TModelState &ticked)
{
    for (double TModelState::*field : {&TModelState::L, &TModelState::K, &TModelState::R, &TModelState::mi,
                                       &TModelState::TR, &TModelState::D, &TModelState::P, &TModelState::N}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.*field), std::bit_cast<std::uint64_t>(ticked.*field));
    }
    EXPECT_EQ(read.StepCount, ticked.StepCount);
}

TEST(InputCheck, FailsWhereTheFirstTickFailsWithItsMessage)
{
    struct Case {
        const char *name;
        std::initializer_list<Typed> typed;
        const char *expected;  // the kind of outcome, to show each case tries what it says
        std::string separator = ",";
    };
    const Case cases[] = {
        {"defaults", {}, "none"},
        {"point separator", {{Input::K, "0.5"}}, "none", "."},
        {"L does not read", {{Input::L, "abc"}}, "input L"},
        {"first failing input in reading order", {{Input::D, "x"}, {Input::R, "1,2,3"}}, "input R"},
        {"K beyond a double", {{Input::K, "1e400"}}, "input K"},
        {"N with a point under a comma", {{Input::N, "3.5"}}, "input N"},
        {"spacing above 100000 m", {{Input::L, "100000,2"}}, "input L"},
        {"spacing beyond a 64-bit step count", {{Input::L, "1e19"}}, "input L"},
        {"no porosity", {{Input::mi, "0"}}, "model"},
        {"no conductivity and no spacing", {{Input::L, "0"}, {Input::K, "0"}}, "model"},
        // The reaction factor comes before the chart's ranges.
        {"no spacing and the bottom above the surface", {{Input::L, "0"}, {Input::P, "-2"}}, "model"},
        {"bottom above the surface", {{Input::P, "-2"}}, "chart"},
        {"surface below zero, bottom above it", {{Input::P, "-1"}, {Input::D, "0,5"}}, "chart"},
        {"bottom just above the surface", {{Input::P, "0,5"}, {Input::D, "-0,6"}}, "chart"},
        {"negative spacing", {{Input::L, "-3"}}, "chart"},
        // Below the old bottom but sound: the bottom is lowered first.
        {"surface below the drains, layer deeper", {{Input::P, "-1"}, {Input::D, "3"}}, "none"},
        {"surface and layer at the drains", {{Input::P, "0"}, {Input::D, "0"}, {Input::L, "0,25"}}, "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const InputTexts texts = textsFor(c.typed, c.separator);

        SimulationRig rig(c.separator);
        for (std::size_t k = 0; k < texts.size(); ++k)
            rig.type(static_cast<Input>(k), texts[k]);
        rig.start();
        const Outcome ticked = outcomeOf([&] { rig.simulation.Timer1Timer(); });

        TModelState read;
        read.NPending = 1;
        const Outcome checked = outcomeOf([&] { readInputsAsFirstTick(texts, c.separator, read); });

        EXPECT_EQ(checked.kind, c.expected);
        EXPECT_EQ(checked, ticked);
        expectSameInputs(read, rig.state());
        EXPECT_EQ(read.alpha, 0) << "the reaction factor is worked out on a copy";
    }
}

TEST(InputCheck, AGivenSpacingStandsInForLsText)
{
    struct Case {
        const char *name;
        std::string typedL;  // left in L's box, never read
        std::initializer_list<Typed> typed;
        const char *expected;
    };
    const Case cases[] = {
        {"defaults", "38", {}, "none"},
        {"L does not read", "abc", {}, "none"},
        {"spacing above 100000 m", "1e9", {}, "none"},
        {"K does not read", "abc", {{Input::K, "meio"}}, "input K"},
        {"bottom above the surface", "38", {{Input::P, "-2"}}, "chart"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InputTexts texts = textsFor(c.typed, ",");
        texts[static_cast<std::size_t>(Input::L)] = c.typedL;
        TModelState given;
        const Outcome withSpacing = outcomeOf([&] { readInputsAsFirstTick(texts, ",", given, 0.25); });

        // The same as typing that spacing.
        texts[static_cast<std::size_t>(Input::L)] = "0,25";
        TModelState typed;
        const Outcome withText = outcomeOf([&] { readInputsAsFirstTick(texts, ",", typed); });

        EXPECT_EQ(withSpacing.kind, c.expected);
        EXPECT_EQ(withSpacing, withText);
        expectSameInputs(given, typed);
    }
}

}  // namespace
}  // namespace vadorim::testing
