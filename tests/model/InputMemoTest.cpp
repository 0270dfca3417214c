// SPDX-License-Identifier: GPL-3.0-or-later
// The tick remembers the texts it read: a sequence of texts and separators read
// with the memo gives, step by step, the same state and the same failures as
// reading every text afresh.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/HeadlessControls.h"
#include "model/ModelError.h"
#include "model/TickSteps.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

struct Step {
    Input input;
    const char *text;
    const char *separator;
};

// Reads all eight inputs; returns the failure's message, if any.
std::optional<std::string> readAll(const HeadlessControls &controls, const char *separator, TModelState &s,
                                   InputMemo *memo)
{
    try {
        readInputs(controls, separator, s, memo);
    } catch (const ModelError &failure) {
        return std::string(failure.what());
    }
    return std::nullopt;
}

TEST(InputMemoTest, RememberedReadingsAreTheReadingsAfresh)
{
    const std::vector<Step> steps = {
        {Input::K, "0,5", ","},     {Input::K, "0,5", ","},    // unchanged
        {Input::K, "0,5", "."},     {Input::K, "0.5", "."},    // the separator changes what a text reads to
        {Input::L, "abc", "."},     {Input::L, "abc", "."},    // a failure fails again, with its message
        {Input::L, "1e400", "."},   {Input::L, "40", "."},     // does not fit a double, then reads
        {Input::L, "40.125", "."},  {Input::L, "40.125", "."}, // a spacing of half a step: the count remembered
        {Input::L, "1e300", "."},   {Input::L, "1e300", "."},  // too wide a spacing, twice
        {Input::L, "38", "."},      {Input::mi, "", "."},      {Input::mi, "", "."},
        {Input::mi, "5", "."},      {Input::N, "-0", "."},     {Input::N, "3", "."},
    };
    HeadlessControls controls(",");
    const char *defaults[] = {"38", "0,5", "50", "5", "7", "2", "1,2", "3"};
    for (int k = 0; k < FormControls::kInputCount; ++k)
        controls.setInputText(static_cast<Input>(k), defaults[k]);
    TModelState remembered;
    TModelState afresh;
    InputMemo memo;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "step " << k << ": " << steps[k].text << " with '"
                                          << steps[k].separator << "'");
        controls.setInputText(steps[k].input, steps[k].text);
        const auto failureRemembered = readAll(controls, steps[k].separator, remembered, &memo);
        const auto failureAfresh = readAll(controls, steps[k].separator, afresh, nullptr);
        EXPECT_EQ(failureRemembered, failureAfresh);
        EXPECT_EQ(remembered.L, afresh.L);
        EXPECT_EQ(remembered.StepCount, afresh.StepCount);
        for (double TModelState::*field :
             {&TModelState::K, &TModelState::R, &TModelState::mi, &TModelState::TR, &TModelState::D,
              &TModelState::P, &TModelState::N})
            EXPECT_EQ(std::bit_cast<std::uint64_t>(remembered.*field), std::bit_cast<std::uint64_t>(afresh.*field));
    }
}

}  // namespace
}  // namespace vadorim::testing
