// SPDX-License-Identifier: GPL-3.0-or-later
// Moody's equivalent depth: the USBR Drainage Manual's worked example, the two
// branches meeting at D/L = 0.3, and its bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/EquivalentDepth.h"

namespace vadorim {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The first branch with the fixed a = 3.4 some manuals print.
long double withFixedA(long double D, long double L, long double r0)
{
    return D / (1 + D / L * (8 / kPi * std::log(D / r0) - 3.4L));
}

TEST(EquivalentDepth, UsbrManualsExample)
{
    // USBR Drainage Manual (1993 revised reprint): d = 6.1 m to the barrier,
    // r0 = 0.18 m, L = 91 m give d' of about 4.4 m, with either a.
    const auto depth = moodyEquivalentDepth(6.1L, 91.0L, 0.18L);
    ASSERT_TRUE(depth);
    EXPECT_NEAR(static_cast<double>(*depth), 4.4, 0.06);
    EXPECT_NEAR(static_cast<double>(withFixedA(6.1L, 91.0L, 0.18L)), 4.4, 0.06);
}

TEST(EquivalentDepth, BranchesMeetAtDOverLOfThreeTenths)
{
    struct Case {
        long double D;
        long double r0;
    };
    for (const Case c : {Case{0.5L, 0.05L}, Case{1.0L, 0.1L}, Case{3.0L, 0.1L}, Case{6.1L, 0.18L}, Case{10.0L, 0.05L}}) {
        SCOPED_TRACE("D " + std::to_string(static_cast<double>(c.D)) + " r0 " + std::to_string(static_cast<double>(c.r0)));
        const long double L = c.D / kMoodyBranchRatio;
        const long double below = *moodyEquivalentDepth(c.D, L, c.r0);                  // first branch, D/L = 0.3
        const long double above = *moodyEquivalentDepth(c.D, L * (1 - 1e-12L), c.r0);  // second, just past it
        EXPECT_LT(std::fabs(above / below - 1), 0.013L);
        EXPECT_LE(below, c.D);
        EXPECT_LE(above, c.D);
    }
}

TEST(EquivalentDepth, NeverAboveDAndZeroOnTheBarrier)
{
    EXPECT_EQ(moodyEquivalentDepth(0.0L, 38.0L, 0.1L), 0.0L);
    // Spacing much wider than the depth: d' close to D, never above.
    for (const long double L : {10.0L, 38.0L, 100.0L, 1000.0L, 100000.0L}) {
        const auto depth = moodyEquivalentDepth(1.0L, L, 0.1L);
        ASSERT_TRUE(depth);
        EXPECT_GT(*depth, 0);
        EXPECT_LE(*depth, 1.0L);
    }
}

TEST(EquivalentDepth, NoneUpToEToThe115TimesTheRadius)
{
    const long double r0 = 0.1L;
    const long double limit = std::exp(1.15L) * r0;  // 0.3158 m
    EXPECT_FALSE(moodyEquivalentDepth(2.0L, limit * 0.999L, r0));
    EXPECT_FALSE(moodyEquivalentDepth(2.0L, 0.2L, r0));
    const auto justAbove = moodyEquivalentDepth(2.0L, limit * 1.001L, r0);
    ASSERT_TRUE(justAbove);
    EXPECT_EQ(*justAbove, 2.0L);  // the second branch is huge there; d' stops at D
}

}  // namespace
}  // namespace vadorim
