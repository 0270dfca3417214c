// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DummSeries.h"

#include <cmath>

#include "model/Constants.h"

namespace vadorim {

namespace {

constexpr long double kPi2 = kPi * kPi;
constexpr long double kPi4 = kPi2 * kPi2;
constexpr long double kPi5 = kPi4 * kPi;
constexpr long double kScale = 192.0L / kPi5;

// The odd k of a sum with e^(-k^2 tau) by recurrence: from k to k + 2 the
// exponential is multiplied by e^(-(4k + 4) tau), and that factor by
// e^(-8 tau) at each step, so a whole sum takes two calls to exp.
struct OddExponentials {
    explicit OddExponentials(long double tau)
        : exponential(std::exp(-tau)), ratio(std::exp(-8.0L * tau)), step(ratio)
    {
    }
    void next()
    {
        k += 2;
        exponential *= ratio;
        ratio *= step;
    }
    long double k = 1;
    long double exponential;  // e^(-k^2 tau)
    long double ratio;        // e^(-((k + 2)^2 - k^2) tau)
    long double step;
};

}  // namespace

long double dummHeadRatio(long double tau)
{
    if (tau == 0.0L)
        return 1.0L;
    if (tau <= kDummShortTime)
        return 1.0L - 192.0L * tau * tau / kPi4;
    // The terms alternate and shrink, so the rest is below the last term kept.
    long double sum = 0;
    long double sign = 1;
    for (OddExponentials term(tau); term.exponential != 0.0L; term.next()) {
        const long double k2 = term.k * term.k;
        const long double value = sign * (k2 * kPi2 - 8.0L) / (k2 * k2 * term.k) * term.exponential;
        sum += value;
        if (std::fabs(value) <= kDummRelativeThreshold * std::fabs(sum))
            break;
        sign = -sign;
    }
    return kScale * sum;
}

long double dummDischargeSum(long double tau)
{
    if (tau <= kDummShortTime) {
        const long double root = std::sqrt(kPi * tau);
        return kScale * (kPi4 / 24.0L - kPi2 / 2.0L * root + kPi2 * tau - 8.0L / 3.0L * root * tau);
    }
    // Each term is at most the one before times `ratio` (the polynomial part
    // shrinks too), so the rest after a term is below term * ratio / (1 - ratio).
    long double sum = 0;
    for (OddExponentials term(tau); term.exponential != 0.0L; term.next()) {
        const long double k2 = term.k * term.k;
        const long double value = (k2 * kPi2 - 8.0L) / (k2 * k2) * term.exponential;
        sum += value;
        if (value * term.ratio / (1.0L - term.ratio) <= kDummRelativeThreshold * sum)
            break;
    }
    return kScale * sum;
}

}  // namespace vadorim
