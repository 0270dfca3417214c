// SPDX-License-Identifier: GPL-3.0-or-later
// The examples as data: named, explained, complete, and typed in the user's
// notation. What each one shows is checked by running it (tests/sim).
#include <gtest/gtest.h>

#include <set>

#include "model/DefaultInputs.h"
#include "scenario/ScenarioExamples.h"
#include "scenario/ScenarioFile.h"

namespace vadorim {
namespace {

TEST(ScenarioExamples, FourToSixNamedOnesWithALessonEach)
{
    const auto examples = scenarioExamples();
    EXPECT_GE(examples.size(), 4u);
    EXPECT_LE(examples.size(), 6u);
    std::set<std::string_view> names;
    for (const ScenarioExample &example : examples) {
        SCOPED_TRACE(example.name);
        EXPECT_TRUE(names.insert(example.name).second);
        EXPECT_FALSE(example.lesson.empty());
        for (std::string_view text : example.inputs)
            EXPECT_FALSE(text.empty());
        // Each can be saved to a file and read back.
        const Scenario scenario = exampleScenario(example, ",");
        EXPECT_EQ(parseScenario(scenarioJson(scenario), "x"), scenario);
    }
}

TEST(ScenarioExamples, FirstIsTheWindowsDefaultsInEitherNotation)
{
    for (const char *separator : {",", "."}) {
        SCOPED_TRACE(separator);
        const Scenario defaults = exampleScenario(scenarioExamples()[0], separator);
        for (int k = 0; k < FormControls::kInputCount; ++k) {
            const auto input = static_cast<FormControls::Input>(k);
            EXPECT_EQ(defaults.input(input), defaultInputText(input, separator)) << inputName(input);
        }
        EXPECT_FALSE(defaults.rain);
    }
}

TEST(ScenarioExamples, DecimalPointsBecomeTheUsersSeparator)
{
    const ScenarioExample example{"x", "y", {"1.5", "0.25", "10", "5", "7", "0.2", "1", "3"}, true};
    const Scenario comma = exampleScenario(example, ",");
    EXPECT_EQ(comma.inputs[0], "1,5");
    EXPECT_EQ(comma.inputs[1], "0,25");
    EXPECT_EQ(comma.inputs[5], "0,2");
    EXPECT_EQ(comma.inputs[2], "10");
    EXPECT_TRUE(comma.rain);
    EXPECT_EQ(exampleScenario(example, ".").inputs[0], "1.5");
}

}  // namespace
}  // namespace vadorim
