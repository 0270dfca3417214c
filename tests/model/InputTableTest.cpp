// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs' table against what it stands for: the captions and tooltips it
// carries state its names, units and typical ranges, and its default texts are
// what the first tick reads, in either decimal notation.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "model/HeadlessControls.h"
#include "model/InputTable.h"
#include "model/TickSteps.h"

namespace vadorim {
namespace {

// A figure as the Portuguese tooltips write it: shortest form, decimal comma.
std::string portuguese(double value)
{
    char digits[32];
    std::string text(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    for (char &c : text) {
        if (c == '.')
            c = ',';
    }
    return text;
}

TEST(InputTable, CaptionsAndTooltipsStateTheNameUnitAndTypicalRange)
{
    for (const InputInfo &info : kInputs) {
        SCOPED_TRACE(info.name);
        const std::string caption = info.caption;
        EXPECT_TRUE(caption.ends_with(" " + std::string(info.name) + " (" + std::string(info.unit) + ")")) << caption;

        const std::string high = info.typical.highInput ? std::string(inputInfo(*info.typical.highInput).name)
                                                        : portuguese(info.typical.high);
        const std::string range = "Típico: " + portuguese(info.typical.low) + " a " + high;
        EXPECT_TRUE(std::string(info.toolTip).find(range) != std::string::npos)
            << "\"" << range << "\" is not in: " << info.toolTip;
    }
}

TEST(InputTable, DefaultsReadIntoTheirFieldsInEitherNotation)
{
    for (const char *separator : {",", "."}) {
        SCOPED_TRACE(separator);
        const HeadlessControls controls(separator);
        TModelState s;
        readInputs(controls, separator, s);
        for (const InputInfo &info : kInputs) {
            SCOPED_TRACE(info.name);
            EXPECT_EQ(s.*info.field, readInputText(info.defaultText, "."));
        }
    }
}

}  // namespace
}  // namespace vadorim
