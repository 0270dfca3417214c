// SPDX-License-Identifier: GPL-3.0-or-later
// When a failure is reported: once per streak, after the typing pause, and
// always the failure as it stands when the report appears.
#include <gtest/gtest.h>

#include "session/ReportPolicy.h"

namespace vadorim::testing {
namespace {

using namespace std::chrono_literals;

TEST(ReportPolicyTest, AReleasedReportIsTheLatestFailureNeverAnEarlierOne)
{
    ReportPolicy policy;
    policy.typed(0ms);
    EXPECT_FALSE(policy.failed("'ab' is not a valid floating point value"));
    EXPECT_FALSE(policy.failed("'abc' is not a valid floating point value"));
    EXPECT_FALSE(policy.failed("'abc' is not a valid floating point value"));
    EXPECT_TRUE(policy.waiting());
    EXPECT_EQ(policy.holdEndsAt(), 1500ms);
    EXPECT_FALSE(policy.timePassed(1499ms));
    EXPECT_EQ(policy.timePassed(1500ms), "'abc' is not a valid floating point value");
    EXPECT_FALSE(policy.held());
    // The streak goes on: not again.
    EXPECT_FALSE(policy.failed("'abc' is not a valid floating point value"));
    EXPECT_FALSE(policy.endTyping());
}

TEST(ReportPolicyTest, NothingIsReportedWhileAReportIsOnScreen)
{
    ReportPolicy policy;
    ASSERT_EQ(policy.failed("A"), "A");
    policy.opened();
    EXPECT_FALSE(policy.failed("B"));
    policy.typed(0ms);
    EXPECT_FALSE(policy.endTyping());
    policy.closed();
    // B failed while A was up and was never shown: it is news now, once.
    EXPECT_EQ(policy.failed("B"), "B");
    EXPECT_FALSE(policy.failed("B"));
    policy.succeeded();
    EXPECT_EQ(policy.failed("B"), "B");
}

}  // namespace
}  // namespace vadorim::testing
