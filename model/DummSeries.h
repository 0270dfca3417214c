// SPDX-License-Identifier: GPL-3.0-or-later
// Dumm's series for a water table that starts each fall as a fourth-degree
// parabola between two drains (Dumm, 1964, the curve behind the USBR Drainage
// Manual's y/y0 chart). With tau = alpha t, alpha = pi^2 K Deq / (mu L^2):
//   head at mid-spacing   y/y0 = (192/pi^5) sum (-1)^m (k^2 pi^2 - 8)/k^5 e^(-k^2 tau)
//   discharge, both drains, per unit of field area
//                         q = (2 pi K Deq y0 / L^2) (192/pi^5) sum (k^2 pi^2 - 8)/k^4 e^(-k^2 tau)
// over odd k = 2m + 1. Near tau = 0 the sums take millions of terms, and a
// count that would differ between the desktop's and the browser's wide
// formats; there both use their short-time forms, which differ from the
// series by less than e^(-pi^2/(16 tau)), far below the wide format's
// resolution. Further on both are summed, the exponentials by recurrence, to
// a fixed relative threshold of 2^-64 that every build shares.
#pragma once

namespace vadorim {

// Up to this tau the short-time forms stand in for the sums.
inline constexpr long double kDummShortTime = 0.012L;
// Terms are summed until the rest is below this fraction of the sum.
inline constexpr long double kDummRelativeThreshold = 0x1p-64L;

// y/y0 at tau >= 0: exactly 1 at 0, then 1 - 192 tau^2/pi^4 up to
// kDummShortTime, the alternating sum beyond. tau < 0 is the caller's to refuse.
long double dummHeadRatio(long double tau);

// (192/pi^5) sum (k^2 pi^2 - 8)/k^4 e^(-k^2 tau) at tau >= 0: 8/pi at 0, so the
// discharge starts at 16 K Deq y0 / L^2. Up to kDummShortTime its short-time form
//   (192/pi^5) (pi^4/24 - (pi^2/2) sqrt(pi tau) + pi^2 tau - (8/3) sqrt(pi) tau^(3/2)),
// from the sums of e^(-k^2 s) over odd k by Poisson's summation; beyond, the
// positive sum with a geometric bound on its tail.
long double dummDischargeSum(long double tau);

}  // namespace vadorim
