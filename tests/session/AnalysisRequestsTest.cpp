// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis requests without a thread or a timer: the pause before a
// computation starts, the stale answer dropped, the computation for the texts
// as they stand started next, and texts changed back to the answer on show.
#include <gtest/gtest.h>

#include "session/AnalysisRequests.h"

namespace vadorim::testing {
namespace {

using namespace std::chrono_literals;

AnalysisInputs inputsWithL(const std::string &L)
{
    AnalysisInputs inputs;
    inputs.texts = {L, "0,5", "50", "5", "7", "2", "1,2", "3"};
    inputs.decimalSeparator = ",";
    return inputs;
}

AnalysisReport answerFor(const AnalysisInputs &inputs)
{
    AnalysisReport report;
    report.inputs = inputs;
    return report;
}

TEST(AnalysisRequestsTest, StartsAfterThePauseAndDeliversTheAnswerForTheTextsAsTheyStand)
{
    AnalysisRequests requests;
    requests.request(inputsWithL("38"), 1000ms);
    EXPECT_TRUE(requests.computing());
    EXPECT_EQ(requests.startDue(), 1200ms);
    EXPECT_FALSE(requests.start(1199ms));
    auto job = requests.start(1200ms);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->inputs, inputsWithL("38"));
    EXPECT_TRUE(requests.running());

    // Changed while computing: told to stop, its answer dropped.
    requests.request(inputsWithL("20"), 1300ms);
    EXPECT_TRUE(job->cancel->load());
    EXPECT_FALSE(requests.finished(answerFor(inputsWithL("38"))));
    // The pause for 20 is still on: nothing starts before it ends.
    EXPECT_FALSE(requests.next());
    auto second = requests.start(1500ms);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->inputs, inputsWithL("20"));
    EXPECT_FALSE(second->cancel->load());
    EXPECT_TRUE(requests.finished(answerFor(inputsWithL("20"))));
    EXPECT_FALSE(requests.computing());
    EXPECT_EQ(requests.report()->inputs, inputsWithL("20"));
}

TEST(AnalysisRequestsTest, AStaleAnswerEndingAfterThePauseStartsTheNextAtOnce)
{
    AnalysisRequests requests;
    requests.request(inputsWithL("38"), 0ms);
    auto job = requests.start(200ms);
    ASSERT_TRUE(job);
    requests.request(inputsWithL("20"), 250ms);
    // The pause ends while the stale computation is still stopping.
    EXPECT_FALSE(requests.start(450ms));
    EXPECT_FALSE(requests.finished(answerFor(inputsWithL("38"))));
    auto next = requests.next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->inputs, inputsWithL("20"));
}

TEST(AnalysisRequestsTest, TextsChangedBackToTheAnswerOnShowAreUpToDateAtOnce)
{
    AnalysisRequests requests;
    requests.request(inputsWithL("38"), 0ms);
    ASSERT_TRUE(requests.start(200ms));
    ASSERT_TRUE(requests.finished(answerFor(inputsWithL("38"))));
    requests.request(inputsWithL("380"), 300ms);
    EXPECT_TRUE(requests.computing());
    requests.request(inputsWithL("38"), 350ms);
    EXPECT_FALSE(requests.computing());
    EXPECT_FALSE(requests.startDue());
    EXPECT_FALSE(requests.start(10000ms));
    EXPECT_EQ(requests.report()->inputs, inputsWithL("38"));
}

TEST(AnalysisRequestsTest, AWithdrawnRequestStopsItsComputationAndKeepsTheLastAnswer)
{
    AnalysisRequests requests;
    requests.request(inputsWithL("38"), 0ms);
    ASSERT_TRUE(requests.start(200ms));
    ASSERT_TRUE(requests.finished(answerFor(inputsWithL("38"))));

    // Withdrawn during the pause: nothing starts.
    requests.request(inputsWithL("20"), 300ms);
    requests.withdraw();
    EXPECT_FALSE(requests.computing());
    EXPECT_FALSE(requests.startDue());
    EXPECT_FALSE(requests.start(1000ms));

    // Withdrawn while computing: told to stop, its answer dropped, nothing next.
    requests.request(inputsWithL("20"), 1100ms);
    auto job = requests.start(1300ms);
    ASSERT_TRUE(job);
    requests.withdraw();
    EXPECT_TRUE(job->cancel->load());
    EXPECT_FALSE(requests.finished(answerFor(inputsWithL("20"))));
    EXPECT_FALSE(requests.next());
    EXPECT_EQ(requests.report()->inputs, inputsWithL("38"));

    // Asked again for the answer on show: up to date at once; for others, computed.
    requests.request(inputsWithL("38"), 2000ms);
    EXPECT_FALSE(requests.computing());
    requests.withdraw();
    requests.request(inputsWithL("20"), 2100ms);
    EXPECT_TRUE(requests.computing());
    EXPECT_EQ(requests.startDue(), 2300ms);
}

TEST(AnalysisRequestsTest, AskedAgainWhileAWithdrawnComputationStopsItStartsWhenThatEnds)
{
    AnalysisRequests requests;
    requests.request(inputsWithL("38"), 0ms);
    ASSERT_TRUE(requests.start(200ms));
    requests.withdraw();
    requests.request(inputsWithL("38"), 250ms);
    // The pause ends while the withdrawn computation is still stopping.
    EXPECT_FALSE(requests.start(450ms));
    EXPECT_FALSE(requests.finished([] {
        AnalysisReport stopped = answerFor(inputsWithL("38"));
        stopped.cancelled = true;
        return stopped;
    }()));
    auto next = requests.next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->inputs, inputsWithL("38"));
}

}  // namespace
}  // namespace vadorim::testing
