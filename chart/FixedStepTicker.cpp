#include "FixedStepTicker.h"

FixedStepTicker::FixedStepTicker(double labelStep, int minorTickCount)
    : minorTickCount_(minorTickCount)
{
    setTickStep(labelStep);
    setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
}

int FixedStepTicker::getSubTickCount(double)
{
    return minorTickCount_;
}
