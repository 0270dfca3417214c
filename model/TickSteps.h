// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the tick that move the water table: reading the inputs, the
// reaction factor, the falling head, the recharges and the check-day, in the
// tick's order. Simulation::Timer1Timer runs them with the window's curves and
// texts around them; the analysis runs the very same steps without those, so
// both reach the same heads bit for bit. Every expression is evaluated in the
// wide format and rounded to a double only where it is stored.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "model/Constants.h"
#include "model/FloatChecks.h"
#include "model/DummSeries.h"
#include "model/FormControls.h"
#include "model/ModelConventions.h"
#include "model/TModelState.h"

class TChart;

namespace vadorim {

// An input's text read as the tick reads it: converted with the decimal
// separator, then stored as a double. Throws ModelError with the user's
// message when it does not read.
double readInputText(std::string_view text, std::string_view decimalSeparator);

// Stores L and its step count, L / 0.25 rounded to even. Throws InputError for
// L when the count is beyond a 64-bit integer or the spacing above 100000 m.
void storeSpacing(TModelState &s, double L);

// Remembers, for each input, the last text read and the double it read to, so
// a tick whose texts have not changed skips converting them again (converting
// eight texts was most of a tick). Reading is a function of the text and the
// separator alone, so the value is the very one a fresh reading gives; a text
// that fails is never remembered, and fails again with the same message.
class InputMemo {
public:
    // readInputText(text, decimalSeparator), remembered under `input`.
    double read(FormControls::Input input, std::string_view text, std::string_view decimalSeparator);
    // storeSpacing's step count for L, remembered for the last L.
    std::optional<std::int32_t> stepsFor(double L) const
    {
        return spacingKnown_ && L == spacing_ ? std::optional(steps_) : std::nullopt;
    }
    void rememberSteps(double L, std::int32_t steps);

private:
    struct Entry {
        std::string text;
        double value = 0;
        bool known = false;
    };
    std::array<Entry, FormControls::kInputCount> entries_;
    std::string separator_;
    bool spacingKnown_ = false;
    double spacing_ = 0;
    std::int32_t steps_ = 0;
};

// Reads the eight input texts in order, each stored as soon as it is read, so a
// failure leaves the inputs read before it in place. Throws InputError naming
// the input whose text does not convert or does not fit a double. With a memo,
// texts read before are not converted again.
void readInputs(const FormControls &controls, std::string_view decimalSeparator, TModelState &s,
                InputMemo *memo = nullptr);
// The same for the seven inputs after L, for a caller that chooses L itself.
void readInputsAfterSpacing(const FormControls &controls, std::string_view decimalSeparator, TModelState &s,
                            InputMemo *memo = nullptr);

// The cross-section from the impermeable layer up to the soil surface and
// across the spacing, set end by end on the left and bottom axes. Throws
// ChartError when a range would be inverted; the ends set before the failing
// one stay set. `Axis` is the chart's TChartAxis or a plain AxisRange, which
// keep the same rule, so a range can be checked without a chart.
template <typename Axis>
void setCrossSectionRanges(Axis &left, Axis &bottom, const TModelState &s)
{
    // The top is set first, so a bottom above the surface is refused. When the
    // new range is sound but its top lies below the old bottom, the bottom is
    // lowered first: otherwise the old bottom would refuse every later tick,
    // the default inputs included, until a higher surface had been typed.
    if (s.P < left.Minimum() && -s.D <= s.P) {
        left.setMinimum(-s.D);
        left.setMaximum(s.P);
    } else {
        left.setMaximum(s.P);
        left.setMinimum(-s.D);
    }
    bottom.setMaximum(s.L);
}

// The same on the chart's own axes.
void setAxisRanges(TChart &chart, const TModelState &s);

// The input to blame when setting the ranges from `s` failed: a negative
// spacing turns the bottom axis around; a surface below the impermeable layer
// turns the left one, blamed on whichever of P and D is negative (P when both
// are, or neither).
std::optional<FormControls::Input> inputBehindAxisRanges(const TModelState &s);

// The depth below the drains the flow runs through, m: D as read, or Moody's
// equivalent depth d' at this spacing for the conventions' drain radius.
// Throws InputError (D, or L when no d' exists at this spacing) or ModelError
// (a radius not above 0). With a spacing not above 0 it is D: the tick fails
// on that spacing a step later, as it always has.
long double equivalentDepthBelowDrains(const TModelState &s, double drainRadius);
inline long double depthBelowDrains(const TModelState &s, const ModelConventions &conventions)
{
    if (!conventions.drainRadius)
        return s.D;
    return equivalentDepthBelowDrains(s, *conventions.drainRadius);
}

// The part of the mean flow depth that the heads add to the depth below the drains, m.
inline long double meanFlowHead(const TModelState &s, MeanFlowDepth rule)
{
    switch (rule) {
    case MeanFlowDepth::HalfMeanHead:
        return (static_cast<long double>(s.h0) + s.ht) / kHalf;
    case MeanFlowDepth::QuarterMeanHead:
        return (static_cast<long double>(s.h0) + s.ht) / kQuarter;
    case MeanFlowDepth::HalfStartHead:
        return static_cast<long double>(s.h0) / kHalf;
    case MeanFlowDepth::DepthOnly:
        break;
    }
    return 0.0L;
}

// Glover–Dumm reaction factor from the heads of the previous tick:
// Deq = (h0 + ht)/2 + D [m] in the original model (other conventions take
// another share of the heads, or the equivalent depth for D),
// alpha = pi^2 K Deq / (mi/100 L^2) [1/day].
inline void updateReactionFactor(TModelState &s, const ModelConventions &conventions = {})
{
    s.Deq = storeDouble(meanFlowHead(s, conventions.meanFlowDepth) + depthBelowDrains(s, conventions));
    s.alpha = storeDouble(checkedQuotient(kPiSquared * s.K * s.Deq, s.mi / kPercent * s.L * s.L));
}

// The input to blame when the reaction factor found nothing to divide by: a
// zero porosity, else a zero spacing; none when neither is zero (the product
// underflowed). Overflows come from several inputs together and are not
// asked about.
std::optional<FormControls::Input> inputBehindReactionFactor(const TModelState &s);

// Mid-spacing head after t days of fall: e^(-alpha t) 1.16 h0 [m] in the
// original model, or Dumm's series times h0. The caller stores it in ht once
// it knows the head can be drawn. The series refuses alpha t below 0, where
// it has no meaning (the single term grows until it overflows).
inline double fallingHead(const TModelState &s)
{
    return storeDouble(checkedExp(-static_cast<long double>(s.alpha) * s.t) * (kGloverFactor * s.h0));
}
double seriesFallingHead(const TModelState &s);
inline double fallingHead(const TModelState &s, const ModelConventions &conventions)
{
    if (conventions.decay == HeadDecay::SingleTerm)
        return fallingHead(s);
    return seriesFallingHead(s);
}

// The flow into both drains per unit of field area at the head the tick has
// just stored in ht, mm/day, from the flux of the decay curve at the drains:
// 2 pi K Deq ht / L^2 with the single term; with Dumm's series,
// (2 pi K Deq h0 / L^2) (192/pi^5) sum (k^2 pi^2 - 8)/k^4 e^(-k^2 alpha t).
double drainDischarge(const TModelState &s, const ModelConventions &conventions);

// Height one recharge lifts the water table: R / (mi / 100) / 1000, in metres.
inline long double rechargeRise(const TModelState &s)
{
    const long double porosity = s.mi / kPercent;
    return checkedQuotient(s.R, porosity) / kMillimetresPerMetre;
}

// What the recharge and snapshot steps tell whoever runs them. Each hook is
// called at the point of the tick where the window shows the change:
//   rechargeCounted()      after a recharge has been counted
//   rainKeepsIntervalOff() in rain mode, after the interval was pushed ahead
//   intervalEnding()       an irrigation interval is over, before t restarts
//   intervalSnapshot()     after t restarted: ht is the head the interval ended with
//   checkDaySnapshot()     the check-day has come: ht is its head
// The start-of-run recharge, rain, the end of an interval and the check-day,
// in this order: each sees what the one before it changed.
template <typename Hooks>
void rechargeAndSnapshots(TModelState &s, bool rain, bool irrigation, Hooks &hooks)
{
    const auto countRecharge = [&] {
        // Wraps like the 32-bit counter it is rather than overflowing.
        s.IrrigationCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.IrrigationCount) + 1u);
        hooks.rechargeCounted();
    };

    // Start of a run: the first recharge lifts the water table from where it is.
    if (s.t == 0) {
        s.h0 = storeDouble(rechargeRise(s) + s.ht);
        countRecharge();
    }

    // Rain: a single recharge, so the fall always starts from one rise, and the
    // interval is kept one day ahead of the time so no irrigation ever fires.
    if (rain) {
        s.h0 = storeDouble(rechargeRise(s));
        s.TR = storeDouble(s.t + kRainIntervalLead);
        hooks.rainKeepsIntervalOff();
    }

    // End of an irrigation interval: recharge, snapshot the water table as it
    // stood before the recharge shows, and start the fall again.
    if (s.t > s.TR) {
        if (irrigation) {
            s.h0 = storeDouble(rechargeRise(s) + s.ht);
            countRecharge();
        }
        hooks.intervalEnding();
        s.t = 0;
        s.NPending = 1;
        hooks.intervalSnapshot();
    }

    // Check-day snapshot, once per fall. Sees the t reset by an irrigation above.
    if (s.t > s.N && s.NPending == 1) {
        hooks.checkDaySnapshot();
        s.NPending = 0;
    }
}

// The latest time at which a tick's recharge and snapshot steps, above, do
// nothing but keep a rain's interval ahead: a tick that starts at t, with
// 0 < t <= quietUntil(s, rain), neither recharges, nor ends an interval, nor
// draws the check-day. Irrigation: up to the end of the interval and the
// check-day while it is pending. Rain: up to the pending check-day, since the
// interval is pushed ahead on every tick.
inline double quietUntil(const TModelState &s, bool rain)
{
    const bool checkDayPending = s.NPending == 1;
    if (rain)
        return checkDayPending ? s.N : std::numeric_limits<double>::infinity();
    return checkDayPending ? std::min(s.TR, s.N) : s.TR;
}

// Time accumulates by addition, so its rounding error builds up as it would on
// a clock; it is never recomputed from a tick count.
inline void advanceTime(TModelState &s)
{
    s.t = storeDouble(s.t + kTickDays);
}

}  // namespace vadorim
