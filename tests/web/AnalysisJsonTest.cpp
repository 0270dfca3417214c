// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis as the page's worker gets it: the answers the panel shows,
// with the figures written as the panel writes them, each failure with the
// text and values the page words it from, and the inputs' table.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "AnalysisJson.h"
#include "DefaultInputs.h"

namespace vadorim::web {
namespace {

using Input = FormControls::Input;

AnalysisInputs inputsWith(std::initializer_list<std::pair<Input, std::string>> typed, bool rain = false,
                          const std::string &separator = ",")
{
    AnalysisInputs inputs;
    inputs.rain = rain;
    inputs.decimalSeparator = separator;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        inputs.texts[std::size_t(k)] = defaultInputText(static_cast<Input>(k), separator);
    for (const auto &[input, text] : typed)
        inputs.texts[std::size_t(input)] = text;
    return inputs;
}

TEST(AnalysisJson, ThePanelsAnswersAndWhyThereIsNone)
{
    const struct {
        const char *name;
        AnalysisInputs inputs;
        std::vector<std::string> holds;  // fragments of the JSON
    } cases[] = {
        {"the defaults fail the criterion; 33.49 m is the widest spacing that meets it",
         inputsWith({}),
         {R"("h0":0.49368244783706244,"hBefore":0.29368244823827472,"hCheckDay":0.42416617417802138)",
          R"("meets":false,"cyclesTo1mm":10)",
          R"("figures":{"h0":"0,494","hBefore":"0,294","hCheckDay":"0,424","rootZone":"0,333"})",
          R"("spacing":{"outcome":"found","spacing":33.490000000000002,"spacingText":"33,49"})",
          R"("equilibriumFailure":null)", R"("spacingFailure":null)"}},
        {"figures follow the inputs' notation",
         inputsWith({}, false, "."),
         {R"("h0":"0.494")", R"("spacingText":"33.49")", R"("decimalSeparator":".")"}},
        {"rain: one fall, no interval before the next, and every spacing meets it",
         inputsWith({}, true),
         {R"("rain":true,"h0")", R"("hBefore":null)", R"("cyclesTo1mm":null)",
          R"("spacing":{"outcome":"largestMeets","spacing":100000,"spacingText":null})"}},
        {"a check-day after the next irrigation never comes: no verdict",
         inputsWith({{Input::N, "9"}}),
         {R"("hCheckDay":null)", R"("meets":null)", R"("figures":{"h0":"0,494","hBefore":"0,294","hCheckDay":null)",
          R"("outcome":"checkDayNeverComes","spacing":null,"spacingText":null)"}},
        {"no conductivity: not even the smallest spacing meets it",
         inputsWith({{Input::K, "0"}}),
         {R"("outcome":"smallestFails","spacing":null,"spacingText":null)"}},
        {"a text that does not read stops both answers, naming its input",
         inputsWith({{Input::mi, "a\"b"}}),
         {R"("equilibrium":null)",
          R"("equilibriumFailure":{"kind":"input","input":"mi","text":"'a\"b' is not a valid floating point value","values":[],"message":"'a\"b' is not a valid floating point value"})",
          R"("spacing":null)"}},
        {"a spacing that does not read leaves the largest spacing answerable",
         inputsWith({{Input::L, "x"}}),
         {R"("equilibrium":null)", R"("input":"L")", R"("spacingText":"33,49")", R"("spacingFailure":null)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = analysisJson(c.inputs);
        for (const std::string &fragment : c.holds)
            EXPECT_NE(json.find(fragment), std::string::npos) << fragment << "\nin " << json;
    }
}

TEST(AnalysisJson, APanelFigureIsRoundedAsThePanelRoundsIt)
{
    const struct {
        double value;
        int decimals;
        const char *separator;
        const char *text;
    } cases[] = {
        {0.49368244783706244, 3, ",", "0,494"},
        {0.0005, 3, ",", "0,001"},       // 0.0005 is stored a hair above a half
        {0.0625, 3, ".", "0.063"},       // an exact half goes away from zero, as in the window
        {-0.0004, 3, ",", "-0,000"},
        {33.49, 2, ",", "33,49"},
        {100000, 2, "٫", "100000٫00"},  // a separator of more than one byte
        {999999999.994, 2, ",", "999999999,99"},
        {1e9, 3, ",", "1e+09"},          // a huge one in exponent form
        {-2.5e12, 3, ",", "-2,5e+12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(panelFigure(c.value, c.decimals, c.separator), c.text);
    }
}

TEST(AnalysisJson, TheInputsTableGivesEveryRowInTheTicksOrder)
{
    const std::string json = inputTableJson(",");
    std::size_t from = 0;
    for (const char *name : {"L", "K", "R", "mi", "TR", "D", "P", "N"}) {
        SCOPED_TRACE(name);
        from = json.find(std::string(R"({"name":")") + name + "\"", from);
        ASSERT_NE(from, std::string::npos);
    }
    EXPECT_NE(json.find(R"("name":"K","defaultText":"0,5","unit":"m/dia")"), std::string::npos);
    EXPECT_NE(json.find(R"("typical":{"low":1,"highInput":"TR"}})"), std::string::npos);
    EXPECT_NE(json.find(R"("typical":{"low":10,"high":100}})"), std::string::npos);
}

}  // namespace
}  // namespace vadorim::web
