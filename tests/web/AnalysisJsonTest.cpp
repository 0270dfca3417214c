// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis as the page's worker gets it: the answers the panel shows,
// with the figures written as the panel writes them, each failure with the
// text and values the page words it from, and the inputs' table.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "web/core/AnalysisJson.h"
#include "analysis/CurveRange.h"
#include "tests/analysis/TypedInputs.h"

namespace vadorim::web {
namespace {

using Input = FormControls::Input;

using vadorim::testing::inputsFor;

// Each case lists fragments that must each appear somewhere in the JSON; their order is not
// checked.
TEST(AnalysisJson, ThePanelsAnswersAndWhyThereIsNone)
{
    // Numbers are written in full digits ("h0":0.49368244783706244) while "figures" holds the
    // panel's rounded texts in the inputs' separator; an unreadable mi nulls both answers, an
    // unreadable L only the equilibrium, leaving the spacing 33,49.
    const struct {
        const char *name;
        AnalysisInputs inputs;
        std::vector<std::string> holds;  // fragments of the JSON
    } cases[] = {
        {"the defaults fail the criterion; 33.49 m is the widest spacing that meets it",
         inputsFor({}),
         {R"("h0":0.49368244783706244,"hBefore":0.29368244823827472,"hCheckDay":0.42416617417802138)",
          R"("meets":false,"cyclesTo1mm":10)",
          R"("figures":{"h0":"0,494","hBefore":"0,294","hCheckDay":"0,424","rootZone":"0,333"})",
          R"("spacing":{"outcome":"found","spacing":33.490000000000002,"spacingText":"33,49"})",
          R"("equilibriumFailure":null)", R"("spacingFailure":null)"}},
        {"figures follow the inputs' notation",
         inputsFor({}, false, "."),
         {R"("h0":"0.494")", R"("spacingText":"33.49")", R"("decimalSeparator":".")"}},
        {"rain: one fall, no interval before the next, and every spacing meets it",
         inputsFor({}, true),
         {R"("rain":true,"h0")", R"("hBefore":null)", R"("cyclesTo1mm":null)",
          R"("spacing":{"outcome":"largestMeets","spacing":100000,"spacingText":null})"}},
        {"a check-day after the next irrigation never comes: no verdict",
         inputsFor({{Input::N, "9"}}),
         {R"("hCheckDay":null)", R"("meets":null)", R"("figures":{"h0":"0,494","hBefore":"0,294","hCheckDay":null)",
          R"("outcome":"checkDayNeverComes","spacing":null,"spacingText":null)"}},
        {"a soil that barely drains: not even the smallest spacing meets it",
         inputsFor({{Input::K, "0,00001"}}),
         {R"("outcome":"smallestFails","spacing":null,"spacingText":null)"}},
        {"a text that does not read stops both answers, naming its input",
         inputsFor({{Input::mi, "a\"b"}}),
         {R"("equilibrium":null)",
          R"("equilibriumFailure":{"kind":"input","input":"mi","text":"'a\"b' is not a valid floating point value","values":[],"message":"'a\"b' is not a valid floating point value"})",
          R"("spacing":null)"}},
        {"a spacing that does not read leaves the largest spacing answerable",
         inputsFor({{Input::L, "x"}}),
         {R"("equilibrium":null)", R"("input":"L")", R"("spacingText":"33,49")", R"("spacingFailure":null)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = analysisJson(c.inputs);
        for (const std::string &fragment : c.holds)
            EXPECT_NE(json.find(fragment), std::string::npos) << fragment << "\nin " << json;
    }
}

// panelFigure(value, decimals, separator) writes the fixed number of decimals with the given
// separator; a small negative keeps its sign, and a value as large as 1e9 with 3 decimals comes
// out in exponent form, still with the separator.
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
    // Each name is searched from where the previous one was found, so the rows must come in this
    // order, L first and N last.
    const std::string json = inputTableJson(",");
    std::size_t from = 0;
    for (const char *name : {"L", "K", "R", "mi", "TR", "D", "P", "N"}) {
        SCOPED_TRACE(name);
        from = json.find(std::string(R"({"name":")") + name + "\"", from);
        ASSERT_NE(from, std::string::npos);
    }
    // A row's default text follows the separator asked for, here 0,5.
    EXPECT_NE(json.find(R"("name":"K","defaultText":"0,5","unit":"m/dia")"), std::string::npos);
    EXPECT_NE(json.find(R"("typical":{"low":1,"highInput":"TR"}})"), std::string::npos);
    EXPECT_NE(json.find(R"("typical":{"low":10,"high":100}})"), std::string::npos);
}

}  // namespace
}  // namespace vadorim::web

namespace vadorim::web {
namespace {

// An answer written, parsed by the page and handed back (as JSON.stringify
// writes it) reads as the very report: written again, it is the same text.
TEST(AnalysisJson, AnAnswerHandedBackReadsAsTheSameReport)
{
    // A textbook set of conventions (QuarterMeanHead, no drain radius, DummSeries) with the steady
    // state; the rain case gives a drain radius of 0.075 instead.
    AnalysisInputs textbook = inputsFor();
    textbook.conventions = {MeanFlowDepth::QuarterMeanHead, std::nullopt, HeadDecay::DummSeries};
    textbook.withSteadyState = true;
    AnalysisInputs textbookRain = inputsFor({}, true);
    textbookRain.conventions.drainRadius = 0.075;
    textbookRain.withSteadyState = true;
    AnalysisInputs textbookFailing = inputsFor({{Input::P, "x"}});
    textbookFailing.withSteadyState = true;
    const struct {
        const char *name;
        AnalysisInputs inputs;
    } cases[] = {
        {"the defaults", inputsFor({})},
        {"rain, with a decimal point", inputsFor({}, true, ".")},
        {"a check-day that never comes", inputsFor({{Input::N, "9"}})},
        {"no spacing meets it", inputsFor({{Input::K, "0"}})},
        {"a text that does not read, quotes and all", inputsFor({{Input::mi, "a\"b\\\n"}})},
        {"a spacing that does not read", inputsFor({{Input::L, "x"}})},
        {"waterlogged", inputsFor({{Input::R, "100"}, {Input::mi, "2"}, {Input::K, "0,1"}})},
        {"a textbook's model with Hooghoudt's spacing", textbook},
        {"Hooghoudt's spacing in rain, with d'", textbookRain},
        {"Hooghoudt's spacing for an input that does not read", textbookFailing},
    };
    // Reading must succeed, give back the same inputs, and writing the report read must reproduce
    // the JSON character for character.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = analysisJson(c.inputs);
        const std::optional<AnalysisReport> read = readAnalysisReportJson(json);
        ASSERT_TRUE(read.has_value()) << json;
        EXPECT_EQ(read->inputs, c.inputs);
        EXPECT_EQ(analysisReportJson(*read), json);
    }
    // The page writes a double in the fewest digits that read back as it.
    std::string shortest = analysisJson(inputsFor({}));
    const std::string written = "\"spacing\":33.490000000000002";
    ASSERT_NE(shortest.find(written), std::string::npos);
    shortest.replace(shortest.find(written), written.size(), "\"spacing\":33.49");
    const std::optional<AnalysisReport> read = readAnalysisReportJson(shortest);
    ASSERT_TRUE(read && read->spacing && read->spacing->spacing);
    EXPECT_EQ(*read->spacing->spacing, 33.49);
}

TEST(AnalysisJson, WhatIsNotAnAnswerReadsAsNone)
{
    const std::string answer = analysisJson(inputsFor({}));
    // Replaces the first occurrence of from with to; if from is missing, the EXPECT fails and an
    // empty string, itself not an answer, is returned.
    const auto with = [&answer](const std::string &from, const std::string &to) {
        std::string changed = answer;
        const std::size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? std::string() : changed.replace(at, from.size(), to);
    };
    // The failed answer supplies an "input" field to rename: 12 is the length of "input":"mi" with
    // its quotes.
    const std::string failed = analysisJson(inputsFor({{Input::mi, "x"}}));
    const struct {
        const char *name;
        std::string json;
    } cases[] = {
        {"nothing", ""},
        {"null", "null"},
        {"an empty object", "{}"},
        {"an answer cut short", answer.substr(0, answer.size() / 2)},
        {"seven texts", with(R"("texts":["38",)", R"("texts":[)")},
        {"a number for a text", with(R"("texts":["38")", R"("texts":[38)")},
        {"a text for a number", with(R"("h0":0.49368244783706244)", R"("h0":"0,494")")},
        {"an outcome of no name", with(R"("outcome":"found")", R"("outcome":"lost")")},
        {"a convention of no name", with(R"("meanFlowDepth":"soma-2")", R"("meanFlowDepth":"soma-3")")},
        {"no conventions", with(R"("conventions":{"meanFlowDepth":"soma-2","drainRadius":null,"decay":"termo"},)", "")},
        {"an input of no name", failed.substr(0, failed.find(R"("input":"mi")")) + R"("input":"Q")" +
                                    failed.substr(failed.find(R"("input":"mi")") + 12)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case must read as no report at all rather than a partial one.
        EXPECT_FALSE(readAnalysisReportJson(c.json).has_value()) << c.json;
    }
}

// The page's worker computes the curve on one thread; each point must be the
// one the window's curve (computed on all of them) has, bit for bit.
TEST(AnalysisJson, TheDesignCurveIsTheWindowsPointForPoint)
{
    // The third case gives its range as from 10 to 30 with a count of 3.
    const struct {
        const char *name;
        AnalysisInputs inputs;
        DesignCurveRange range;
    } cases[] = {
        {"the defaults, around 38 m and 33,49 m", inputsFor({{Input::L, ""}}), chooseCurveRange(38, 33.49)},
        {"rain", inputsFor({{Input::L, ""}}, true, "."), chooseCurveRange(38, std::nullopt)},
        {"a short curve of three", inputsFor({{Input::L, ""}, {Input::K, "2"}}), {10, 30, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The page's JSON is parsed and compared with the window's curve by plain double equality,
        // so any difference in the last bit fails.
        const nlohmann::json page = nlohmann::json::parse(designCurveJson(c.inputs, c.range));
        const DesignCurve window = findDesignCurve(c.inputs, c.range);
        EXPECT_EQ(page.at("rootZone").get<double>(), window.rootZone);
        EXPECT_EQ(page.at("rain").get<bool>(), c.inputs.rain);
        EXPECT_EQ(page.at("range").at("count").get<std::int64_t>(), c.range.count);
        ASSERT_EQ(page.at("points").size(), window.points.size());
        for (std::size_t k = 0; k < window.points.size(); ++k) {
            const nlohmann::json &point = page.at("points")[k];
            SCOPED_TRACE(k);
            EXPECT_EQ(point.at("spacing").get<double>(), window.points[k].spacing);
            // In these cases every point has a check-day head and a verdict; note and failure stay
            // null.
            ASSERT_TRUE(window.points[k].hCheckDay.has_value());
            EXPECT_EQ(point.at("hCheckDay").get<double>(), *window.points[k].hCheckDay);
            EXPECT_EQ(point.at("meets").get<bool>(), *window.points[k].meets);
        }
        EXPECT_TRUE(page.at("note").is_null());
        EXPECT_TRUE(page.at("failure").is_null());
    }
}

TEST(AnalysisJson, TheDesignCurveSaysWhatItLeavesOutAsTheWindowsNoteDoes)
{
    // The note is compared after parsing and dumping both sides, so key order and spacing in the
    // expected text do not matter.
    const struct {
        const char *name;
        AnalysisInputs inputs;
        DesignCurveRange range;
        std::size_t points;
        std::string note;  // its JSON
    } cases[] = {
        {"an input that fails every spacing: the curve's own failure", inputsFor({{Input::K, "abc"}}), {1, 80, 80}, 0,
         R"({"kind":"failure","failed":0,"points":0,"failure":{"kind":"input","input":"K","text":"'abc' is not a valid floating point value","values":[],"message":"'abc' is not a valid floating point value"},"message":null})"},
        {"a range the curve does not take", inputsFor({}), {1, 80, 1}, 0,
         R"({"kind":"failure","failed":0,"points":0,"failure":{"kind":"input","input":"L","text":"A curva deve ter de 2 a %1 pontos","values":["1000"],"message":"A curva deve ter de 2 a 1000 pontos"},"message":null})"},
        {"spacings past the largest the model takes", inputsFor({}), {100001, 100002, 2}, 2,
         R"({"kind":"noPoint","failed":2,"points":2,"failure":{"kind":"input","input":"L","text":"Espaçamento L acima do máximo de 100000 m","values":[],"message":"Espaçamento L acima do máximo de 100000 m"},"message":null})"},
        {"one spacing of three past it", inputsFor({}), {99990, 100010, 3}, 3,
         R"({"kind":"somePoints","failed":1,"points":3,"failure":{"kind":"input","input":"L","text":"Espaçamento L acima do máximo de 100000 m","values":[],"message":"Espaçamento L acima do máximo de 100000 m"},"message":null})"},
        {"a check-day that never comes, N as typed", inputsFor({{Input::N, " 9"}}), {10, 20, 2}, 2,
         R"json({"kind":"checkDayNeverComes","failed":0,"points":2,"failure":null,"message":{"text":"O dia N (%1) nunca chega: a irrigação vem antes (TR = %2)","values":[" 9","7"]}})json"},
    };
    // From 99990 to 100010 in 3 points the spacings are 99990, 100000 and 100010, and only the
    // last is past 100000: somePoints, failed 1; N keeps its typed space in the message values.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json page = nlohmann::json::parse(designCurveJson(c.inputs, c.range));
        EXPECT_EQ(page.at("points").size(), c.points);
        EXPECT_EQ(page.at("note").dump(), nlohmann::json::parse(c.note).dump());
        // The curve's own failure is set exactly when it has no points.
        EXPECT_EQ(page.at("failure").is_null(), c.points > 0);
    }
}

}  // namespace
}  // namespace vadorim::web
