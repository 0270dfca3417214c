// SPDX-License-Identifier: GPL-3.0-or-later
// Run descriptions for vadorim-trace: what each line sets, and a clear refusal,
// naming the line, of anything else.
#include <gtest/gtest.h>

#include <string>

#include "web/core/TraceScript.h"

namespace vadorim::web {
namespace {

using Input = FormControls::Input;
using Kind = TraceAction::Kind;

TEST(TraceScript, ReadsEveryKindOfLine)
{
    const TraceScript script = readTraceScript("# a comment\n"
                                               "\n"
                                               "separator .\n"
                                               "set L 38.5\n"
                                               "set K \\x20 0.5 \\\\ \n"
                                               "set R \n"
                                               "rain\n"
                                               "speed 20\n"
                                               "periods 300\r\n"
                                               "dialog 4\n"
                                               "analysis\n"
                                               "at 9 nova\n"
                                               "at 5 type mi ab\n"
                                               "at 5 endtyping\n"
                                               "at 7 speed 100\n");
    EXPECT_EQ(script.separator, ".");
    ASSERT_EQ(script.inputs.size(), 3u);
    EXPECT_EQ(script.inputs[0], std::make_pair(Input::L, std::string("38.5")));
    EXPECT_EQ(script.inputs[1], std::make_pair(Input::K, std::string("  0.5 \\ ")));
    EXPECT_EQ(script.inputs[2], std::make_pair(Input::R, std::string()));
    EXPECT_TRUE(script.rain);
    EXPECT_EQ(script.speed, 20);
    EXPECT_EQ(script.periods, 300);
    EXPECT_EQ(script.dialogPeriods, 4);
    EXPECT_TRUE(script.analysis);
    // In the order of their periods, those of one period as written.
    ASSERT_EQ(script.actions.size(), 4u);
    EXPECT_EQ(script.actions[0].kind, Kind::Type);
    EXPECT_EQ(script.actions[0].period, 5);
    EXPECT_EQ(script.actions[0].input, Input::mi);
    EXPECT_EQ(script.actions[0].text, "ab");
    EXPECT_EQ(script.actions[1].kind, Kind::EndTyping);
    EXPECT_EQ(script.actions[2].kind, Kind::Speed);
    EXPECT_EQ(script.actions[2].ticks, 100);
    EXPECT_EQ(script.actions[3].kind, Kind::Nova);
    // line keeps the action's own text after the period number.
    EXPECT_EQ(script.actions[3].line, "nova");
}

TEST(TraceScript, RefusesWhatItCannotReadNamingTheLine)
{
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"speed 3\n", "line 1: '3' is not a speed: 1, 2, 5, 10, 20, 50 or 100"},
        {"\nperiods -1\n", "line 2: '-1' is not a whole number from 0 to 100000000"},
        {"periods 12x\n", "line 1: '12x' is not a whole number from 0 to 100000000"},
        {"periods 99999999999999999999\n", "line 1: '99999999999999999999' is not a whole number from 0 to 100000000"},
        {"at 0 nova\n", "line 1: '0' is not a whole number from 1 to 100000000"},
        {"at 3 fly\n", "line 1: 'fly' is not an action"},
        {"at 3 nova now\n", "line 1: 'nova' takes nothing after it"},
        {"set Q 1\n", "line 1: 'Q' is not an input (L, K, R, mi, TR, D, P, N)"},
        {"set L 1\\n\n", "line 1: a backslash must start \\\\ or \\xHH"},
        {"set L \\x4\n", "line 1: a backslash must start \\\\ or \\xHH"},
        {"rain now\n", "line 1: 'rain' is not understood here"},
        {"Ligar\n", "line 1: 'Ligar' is not understood here"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        try {
            readTraceScript(c.text);
            // A case that reads without throwing fails here. An exception of any other type
            // escapes the catch and fails the test as well.
            ADD_FAILURE() << "read without complaint";
        } catch (const TraceScriptError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace vadorim::web
