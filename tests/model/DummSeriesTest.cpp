// SPDX-License-Identifier: GPL-3.0-or-later
// Dumm's series for the head and the discharge: exactly 1 (and 8/pi) at the
// start of a fall, the short-time forms agreeing with the series summed term
// by term on both sides of where they take over, the first coefficient the
// single term rounds to 1.16, and a head that only falls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/DummSeries.h"

namespace vadorim {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The series summed plainly, every exponential worked out afresh, over so many
// odd k that the terms left out vanish at every tau tested (from 0.002 on).
long double plainHeadSeries(long double tau)
{
    long double sum = 0;
    for (long k = 1, m = 0; k < 200001; k += 2, ++m) {
        const long double kk = k;
        sum += (m % 2 == 0 ? 1 : -1) * (kk * kk * kPi * kPi - 8) / std::pow(kk, 5) * std::exp(-kk * kk * tau);
    }
    return 192 / std::pow(kPi, 5) * sum;
}

long double plainDischargeSeries(long double tau)
{
    long double sum = 0;
    for (long k = 1; k < 200001; k += 2) {
        const long double kk = k;
        sum += (kk * kk * kPi * kPi - 8) / std::pow(kk, 4) * std::exp(-kk * kk * tau);
    }
    return 192 / std::pow(kPi, 5) * sum;
}

TEST(DummSeries, StartsAtExactlyOneAndTheDischargeAtEightOverPi)
{
    EXPECT_EQ(dummHeadRatio(0.0L), 1.0L);
    EXPECT_NEAR(static_cast<double>(dummDischargeSum(0.0L)), static_cast<double>(8 / kPi), 1e-18);
}

TEST(DummSeries, ShortTimeFormsAgreeWithTheSeriesOnBothSidesOfTheSwitch)
{
    // The plain sums need k^2 tau large at their last k: tau from 0.002 on.
    for (const long double tau : {0.002L, 0.011L, 0.0119L, 0.012L, 0.0121L, 0.013L, 0.05L, 0.2L, 1.0L}) {
        SCOPED_TRACE("tau " + std::to_string(static_cast<double>(tau)));
        EXPECT_NEAR(static_cast<double>(dummHeadRatio(tau)), static_cast<double>(plainHeadSeries(tau)), 2e-17);
        EXPECT_NEAR(static_cast<double>(dummDischargeSum(tau) / plainDischargeSeries(tau)), 1.0, 1e-15);
    }
}

TEST(DummSeries, TheSingleTermRoundsTheFirstCoefficient)
{
    // Far into a fall only the first term is left: 192 (pi^2 - 8)/pi^5 = 1.17301 of e^(-tau).
    const long double first = 192 * (kPi * kPi - 8) / std::pow(kPi, 5);
    EXPECT_NEAR(static_cast<double>(first), 1.17301, 5e-6);
    EXPECT_NEAR(static_cast<double>(dummHeadRatio(5.0L) / std::exp(-5.0L)), static_cast<double>(first), 1e-15);
    EXPECT_NEAR(static_cast<double>(dummHeadRatio(5.0L) / (1.16L * std::exp(-5.0L))), 1.0112, 5e-5);
    // Early in a fall the series lies under the single term: 0.975 of it at tau = 0.2.
    EXPECT_NEAR(static_cast<double>(dummHeadRatio(0.2L) / (1.16L * std::exp(-0.2L))), 0.975, 5e-4);
}

TEST(DummSeries, TheHeadAndTheDischargeOnlyFall)
{
    long double head = dummHeadRatio(0.0L);
    long double discharge = dummDischargeSum(0.0L);
    for (int step = 1; step <= 4000; ++step) {
        const long double tau = step * 0.0025L;
        const long double nextHead = dummHeadRatio(tau);
        const long double nextDischarge = dummDischargeSum(tau);
        ASSERT_LT(nextHead, head) << "tau " << static_cast<double>(tau);
        ASSERT_LT(nextDischarge, discharge) << "tau " << static_cast<double>(tau);
        ASSERT_GT(nextHead, 0);
        head = nextHead;
        discharge = nextDischarge;
    }
}

}  // namespace
}  // namespace vadorim
