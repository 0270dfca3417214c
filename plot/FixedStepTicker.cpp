// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/FixedStepTicker.h"

namespace {

// Above this many label steps per tick a step is a whole number as a double
// already, so no rounding to a whole multiple is needed.
constexpr double kLargestRoundedMultiple = 1e15;

}  // namespace

FixedStepTicker::FixedStepTicker(double labelStep, int minorTickCount)
    : minorTickCount_(minorTickCount)
{
    setTickStep(labelStep);
    setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
}

double FixedStepTicker::getTickStep(const QCPRange &range)
{
    // QCustomPlot rounds the step to a whole multiple of the label step through
    // a 64-bit integer. When one tick spans more than about 1e19 label steps
    // (a layer some 1e20 m deep) that integer overflows, the step turns negative
    // and the ticker asks for billions of ticks. There the multiple is only
    // rounded to a clean mantissa, which keeps it whole.
    const double multiple = range.size() / (tickCount() + 1e-10) / tickStep();
    if (!(multiple > kLargestRoundedMultiple))
        return QCPAxisTickerFixed::getTickStep(range);
    return cleanMantissa(multiple) * tickStep();
}

int FixedStepTicker::getSubTickCount(double)
{
    return minorTickCount_;
}
