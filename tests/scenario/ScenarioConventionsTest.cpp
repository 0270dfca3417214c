// SPDX-License-Identifier: GPL-3.0-or-later
// The model's conventions in scenario files: a file of the original model is
// written as it always was and a file without them reads as the original;
// each convention written reads back; a bad one is refused and named.
#include <gtest/gtest.h>

#include <string>

#include "scenario/ScenarioFile.h"

namespace vadorim {
namespace {

using Problem = ScenarioError::Problem;

// A complete version-1 irrigation file left open after "entradas", so either a "convencoes" member
// or only the closing brace can be appended.
const std::string kFileStart =
    R"({"versao": 1, "modo": "irrigacao", "entradas": {"L": "38", "K": "0,5", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"})";

std::string withConventions(const std::string &member)
{
    // An empty member leaves the key out entirely, while "{}" gives a file ending in "convencoes":
    // {}}.
    return kFileStart + (member.empty() ? "" : ", \"convencoes\": " + member) + "}";
}

TEST(ScenarioConventions, TheOriginalModelIsWrittenAsAlwaysAndReadWithoutTheKey)
{
    Scenario scenario = parseScenario(withConventions(""), "f");
    EXPECT_TRUE(scenario.conventions.isOriginal());
    // The original conventions are written without the key, so a file of the original model keeps
    // the form it had before conventions existed.
    EXPECT_EQ(scenarioJson(scenario).find("convencoes"), std::string::npos);
    // An empty conventions object also reads as the original model, so each key that is absent
    // falls back to its original choice.
    EXPECT_TRUE(parseScenario(withConventions("{}"), "f").conventions.isOriginal());
}

TEST(ScenarioConventions, EachConventionWrittenReadsBack)
{
    // Each entry holds a mean-flow-depth choice, an optional drain radius and a head-decay choice;
    // the entries mix the shown depth choices with and without a radius and with both decay
    // choices.
    const ModelConventions cases[] = {
        {MeanFlowDepth::QuarterMeanHead, std::nullopt, HeadDecay::SingleTerm},
        {MeanFlowDepth::HalfStartHead, 0.18, HeadDecay::DummSeries},
        {MeanFlowDepth::DepthOnly, std::nullopt, HeadDecay::SingleTerm},
        {MeanFlowDepth::HalfMeanHead, 0.1, HeadDecay::SingleTerm},
        {MeanFlowDepth::HalfMeanHead, std::nullopt, HeadDecay::DummSeries},
    };
    for (const ModelConventions &conventions : cases) {
        Scenario scenario = parseScenario(withConventions(""), "f");
        // Only the conventions change and the inputs and mode stay those of the base file, so a
        // mismatch after the round trip can only come from the conventions.
        scenario.conventions = conventions;
        const std::string json = scenarioJson(scenario);
        SCOPED_TRACE(json);
        EXPECT_EQ(parseScenario(json, "f"), scenario);
    }
}

TEST(ScenarioConventions, KeysAreReadByName)
{
    const Scenario scenario = parseScenario(
        withConventions(R"({"profundidade_media": "h0-2", "raio_dreno": 0.18, "rebaixamento": "serie"})"), "f");
    // "h0-2" must map to HalfStartHead and "serie" to DummSeries, with the radius read as a JSON
    // number.
    EXPECT_EQ(scenario.conventions, (ModelConventions{MeanFlowDepth::HalfStartHead, 0.18, HeadDecay::DummSeries}));
}

TEST(ScenarioConventions, BadConventionsAreRefusedAndNamed)
{
    struct Case {
        const char *member;
        const char *named;  // in the message's detail
    };
    // The cases are a member that is not an object, unknown or wrongly typed choices, a radius
    // that is zero, negative or given as text, and an unknown key; the unknown key must also be
    // refused, not ignored.
    const Case cases[] = {
        {R"("soma-2")", "\"convencoes\""},
        {R"({"profundidade_media": "soma-3"})", "\"profundidade_media\""},
        {R"({"profundidade_media": 2})", "\"profundidade_media\""},
        {R"({"rebaixamento": "exponencial"})", "\"rebaixamento\""},
        {R"({"raio_dreno": 0})", "\"raio_dreno\""},
        {R"({"raio_dreno": -0.1})", "\"raio_dreno\""},
        {R"({"raio_dreno": "0,1"})", "\"raio_dreno\""},
        {R"({"raio-dreno": 0.1})", "\"raio-dreno\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        try {
            parseScenario(withConventions(c.member), "bad.vadorim.json");
            ADD_FAILURE() << "read";
        } catch (const ScenarioError &error) {
            // Every case, the unknown key included, is reported as WrongType rather than as any
            // other problem.
            EXPECT_EQ(error.problem(), Problem::WrongType);
            EXPECT_EQ(error.path(), "bad.vadorim.json");
            // The detail must quote the offending key, or "convencoes" itself when the member is
            // not an object.
            EXPECT_NE(error.detail().filled().find(c.named), std::string::npos) << error.detail().filled();
        }
    }
}

}  // namespace
}  // namespace vadorim
