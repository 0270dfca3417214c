// SPDX-License-Identifier: GPL-3.0-or-later
// The page's requests to its workers through its session: a request goes out
// once the pause after the last change is over; a change while a computation
// runs tells the page to end that worker, and the next request follows; only
// an answer for the inputs as they stand is shown; a worker that fails leaves
// nothing computing; the design curve waits for the panel's answer. The
// "worker" here is the test, which answers with the module's own function.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "web/core/AnalysisJson.h"
#include "web/core/WebSession.h"

namespace {

using vadorim::AnalysisInputs;
using vadorim::web::WebSession;
using Json = nlohmann::json;

constexpr int K = 1;  // the inputs' order: L, K, R, mi, D, P, TR, N

// What a step told the page, read.
struct Step {
    bool stop = false;
    std::optional<std::string> request;
    std::optional<double> dueMs;
    bool computing = false;
};

Step readStep(const std::string &bytes)
{
    const Json json = Json::parse(bytes);
    Step step;
    step.stop = json["stop"];
    if (!json["request"].is_null())
        step.request = json["request"].get<std::string>();
    if (!json["dueMs"].is_null())
        step.dueMs = json["dueMs"].get<double>();
    step.computing = json["computing"];
    return step;
}

// The worker's answer to an analysis request the session wrote.
std::string analysed(const std::string &request)
{
    const Json json = Json::parse(request);
    const Json &inputs = json.at("analyse");
    AnalysisInputs read;
    for (std::size_t k = 0; k < read.texts.size(); ++k)
        read.texts[k] = inputs["texts"][k];
    read.rain = inputs["rain"];
    read.decimalSeparator = inputs["decimalSeparator"];
    return vadorim::web::analysisJson(read);
}

std::string typedK(const Json &answer)
{
    return answer["inputs"]["texts"][K];
}

TEST(WorkerRequests, OnlyTheAnswerForTheInputsAsTheyStandIsShown)
{
    WebSession page(",");
    // Nothing wanted yet: nothing to do.
    Step step = readStep(page.analysisStep(0));
    EXPECT_FALSE(step.request);
    EXPECT_FALSE(step.computing);

    page.askForAnswer(1000);
    step = readStep(page.analysisStep(1000));
    EXPECT_FALSE(step.request) << "the pause after the change is not over";
    ASSERT_TRUE(step.dueMs);
    EXPECT_EQ(*step.dueMs, 1200);
    EXPECT_TRUE(step.computing);
    step = readStep(page.analysisStep(1200));
    ASSERT_TRUE(step.request);
    const std::string first = *step.request;

    // K changes while the worker computes: the page ends that worker, and
    // the new inputs go out after their own pause.
    page.setInputText(K, "0,6");
    page.askForAnswer(1250);
    step = readStep(page.analysisStep(1250));
    EXPECT_TRUE(step.stop);
    EXPECT_FALSE(step.request);
    EXPECT_EQ(step.dueMs, 1450);
    // A stopped worker's answer, had it come, is not the answer on show.
    EXPECT_FALSE(page.analysisAnswered(analysed(first)));
    EXPECT_FALSE(page.answer());
    step = readStep(page.analysisStep(1450));
    ASSERT_TRUE(step.request);
    EXPECT_FALSE(step.stop);
    EXPECT_TRUE(page.analysisAnswered(analysed(*step.request)));
    ASSERT_TRUE(page.answer());
    EXPECT_EQ(page.answer()->inputs.texts[K], "0,6");
    EXPECT_TRUE(page.answerInForce());
    step = readStep(page.analysisStep(1500));
    EXPECT_FALSE(step.computing);
    EXPECT_FALSE(step.request);
    EXPECT_FALSE(step.dueMs);

    // Changed and changed back before anything new was computed: the answer
    // on show holds again, and nothing goes out.
    page.setInputText(K, "0,7");
    page.askForAnswer(2000);
    page.setInputText(K, "0,6");
    page.askForAnswer(2050);
    step = readStep(page.analysisStep(2300));
    EXPECT_FALSE(step.request);
    EXPECT_FALSE(step.computing);
    EXPECT_TRUE(page.answerInForce());
}

TEST(WorkerRequests, AWorkerThatFailsLeavesNothingComputingAndTheSameInputsAreAskedAgain)
{
    WebSession page(",");
    page.askForAnswer(0);
    Step step = readStep(page.analysisStep(200));
    ASSERT_TRUE(step.request);
    EXPECT_TRUE(page.analysisAnswered(analysed(*step.request)));
    page.setInputText(K, "0,6");
    page.askForAnswer(300);
    ASSERT_TRUE(readStep(page.analysisStep(500)).request);
    page.analysisFailed();
    EXPECT_FALSE(page.answer()) << "a failure leaves no answer on show";
    step = readStep(page.analysisStep(600));
    EXPECT_FALSE(step.computing);
    EXPECT_FALSE(step.request);
    EXPECT_FALSE(step.dueMs) << "a failing worker is not asked again and again";
    // The user asks again for the same inputs: computed afresh.
    page.askForAnswer(700);
    step = readStep(page.analysisStep(900));
    ASSERT_TRUE(step.request);
    EXPECT_EQ(typedK(Json::parse(analysed(*step.request))), "0,6");
}

TEST(WorkerRequests, TheDesignCurveWaitsForThePanelsAnswerAndStopsWhenHidden)
{
    WebSession page(",");
    EXPECT_FALSE(page.askForCurve(0)) << "no answer yet: the curve's range is not known";
    EXPECT_FALSE(readStep(page.curveStep(0)).request);
    page.askForAnswer(0);
    const Step analysis = readStep(page.analysisStep(200));
    ASSERT_TRUE(analysis.request);
    ASSERT_TRUE(page.analysisAnswered(analysed(*analysis.request)));

    ASSERT_TRUE(page.askForCurve(300));
    Step step = readStep(page.curveStep(500));
    ASSERT_TRUE(step.request);
    const Json request = Json::parse(*step.request);
    ASSERT_TRUE(request.contains("designCurve"));
    EXPECT_GT(request["designCurve"]["count"].get<int>(), 1);
    // Hidden while it computes: the page ends the worker, and nothing follows.
    page.withdrawCurve();
    step = readStep(page.curveStep(600));
    EXPECT_TRUE(step.stop);
    EXPECT_FALSE(step.request);
    EXPECT_FALSE(step.computing);
    EXPECT_FALSE(step.dueMs);
}

}  // namespace
