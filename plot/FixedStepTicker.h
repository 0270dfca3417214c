// SPDX-License-Identifier: GPL-3.0-or-later
// Axis labels at a fixed step (0.1 m, 1 m) with a fixed number of minor ticks
// between them. When the labels would overlap, the view lowers the tick count
// and the step grows to a round multiple of itself, so labels are thinned out
// rather than drawn over one another, on ranges of any size.
#pragma once

#include <qcustomplot.h>

class FixedStepTicker : public QCPAxisTickerFixed {
public:
    FixedStepTicker(double labelStep, int minorTickCount);

protected:
    double getTickStep(const QCPRange &range) override;
    int getSubTickCount(double tickStep) override;

private:
    int minorTickCount_;
};
