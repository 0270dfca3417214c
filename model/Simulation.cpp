#include "Simulation.h"

#include "Chart1Layout.h"
#include "Constants.h"
#include "FloatChecks.h"
#include "NumberText.h"
#include "ProfileCurves.h"
#include "TChart.h"

#include <utility>

namespace vadorim {

using Input = FormControls::Input;

namespace {

// The inputs read after L, in reading order, with the field each one fills.
constexpr std::pair<Input, double TModelState::*> kInputsAfterL[] = {
    {Input::K, &TModelState::K},   {Input::R, &TModelState::R}, {Input::mi, &TModelState::mi},
    {Input::TR, &TModelState::TR}, {Input::D, &TModelState::D}, {Input::P, &TModelState::P},
    {Input::N, &TModelState::N},
};

}  // namespace

Simulation::Simulation(TChart &chart, FormControls &controls, std::string decimalSeparator)
    : chart_(chart), controls_(controls), decimalSeparator_(std::move(decimalSeparator))
{
}

TChartSeries &Simulation::series(std::size_t index)
{
    return chart_.SeriesList(index);
}

double Simulation::readInputText(std::string_view text, std::string_view decimalSeparator)
{
    return storeDouble(parseFloat(text, decimalSeparator));
}

double Simulation::readInput(Input input, double &field)
{
    // A text that converts but does not fit a double fails on storing, so the
    // field keeps its previous value.
    field = readInputText(controls_.inputText(input), decimalSeparator_);
    return field;
}

// Height one recharge lifts the water table: R / (mi / 100) / 1000, in metres.
long double Simulation::rechargeRise() const
{
    const long double porosity = state_.mi / kPercent;
    return checkedQuotient(state_.R, porosity) / kMillimetresPerMetre;
}

void Simulation::countRecharge()
{
    // Wraps like the 32-bit counter it is rather than overflowing.
    state_.IrrigationCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(state_.IrrigationCount) + 1u);
    controls_.setCountText(formatInteger(state_.IrrigationCount).view());
    controls_.setIrrigationControlsVisible(true);
}

void Simulation::FormCreate()
{
    controls_.checkIrrigation();
    controls_.setTimerEnabled(false);
    state_.h0 = 0;
    for (std::size_t index : {kLiveSeries, kIntervalSeries, kCheckDaySeries, kRootZoneSeries, kDrainSeries})
        series(index).Clear();
    // No input has been read yet, so this is usually the empty range 0..0.
    chart_.LeftAxis.setMaximum(state_.P);
    chart_.BottomAxis.setMaximum(kDefaultSpacing);
    placeDrainMarkers(series(kDrainSeries));
}

void Simulation::Button1Click()
{
    controls_.setTimerEnabled(true);
    state_.NPending = 1;
}

void Simulation::Button2Click()
{
    controls_.setTimerEnabled(false);
}

void Simulation::Button3Click()
{
    state_.t = 0;
    state_.ht = 0;
    for (std::size_t index : {kLiveSeries, kIntervalSeries, kRootZoneSeries, kCheckDaySeries})
        series(index).Clear();
    state_.IrrigationCount = 0;
    // A new run starts from a flat water table and draws its check-day curve,
    // exactly like the first run after start-up.
    state_.h0 = 0;
    state_.NPending = 1;
}

void Simulation::Timer1Timer()
{
    TModelState &s = state_;

    series(kRootZoneSeries).Clear();

    // Inputs. Every assignment lands in the state at once, so a failure further
    // down leaves the inputs read so far in place.
    const double L = readInput(Input::L, s.L);
    const std::int64_t steps = roundToInt64(L / kGridStep);
    if (steps > kMaxStepCount)
        throw ModelError(kSpacingTooLargeMessage);
    s.StepCount = static_cast<std::int32_t>(steps);  // keeps the low 32 bits
    for (const auto &[input, field] : kInputsAfterL)
        readInput(input, s.*field);

    // Glover–Dumm reaction factor from the mean head of the previous tick:
    // Deq = (h0 + ht)/2 + D [m], alpha = pi^2 K Deq / (mi/100 L^2) [1/day].
    s.Deq = storeDouble((static_cast<long double>(s.h0) + s.ht) / kHalf + s.D);
    s.alpha = storeDouble(checkedQuotient(kPiSquared * s.K * s.Deq, s.mi / kPercent * s.L * s.L));

    // The cross-section runs from the impermeable layer up to the soil surface.
    // The top is set first, so a bottom above the surface is refused. When the
    // new range is sound but its top lies below the old bottom, the bottom is
    // lowered first: otherwise the old bottom would refuse every later tick,
    // the default inputs included, until a higher surface had been typed.
    if (s.P < chart_.LeftAxis.Minimum() && -s.D <= s.P) {
        chart_.LeftAxis.setMinimum(-s.D);
        chart_.LeftAxis.setMaximum(s.P);
    } else {
        chart_.LeftAxis.setMaximum(s.P);
        chart_.LeftAxis.setMinimum(-s.D);
    }
    chart_.BottomAxis.setMaximum(s.L);

    // The time shown is the time at the start of this tick.
    controls_.setTimeText(formatFloat(s.t, decimalSeparator_).view());

    // Mid-spacing head after t days of fall: ht = e^(-alpha t) 1.16 h0 [m].
    const double head = storeDouble(checkedExp(-static_cast<long double>(s.alpha) * s.t) * (kGloverFactor * s.h0));
    // Every curve of this tick is drawn from this head. One that cannot be
    // drawn fails the tick here, before the time, the count or a curve moves
    // on, rather than half-way through drawing.
    checkProfileFits(head, s.L, s.StepCount);
    s.ht = head;

    moveDrainMarkers(series(kDrainSeries), s.L);

    // Start of a run: the first recharge lifts the water table from where it is.
    if (s.t == 0) {
        s.h0 = storeDouble(rechargeRise() + s.ht);
        countRecharge();
    }

    // Rain: a single recharge, so the fall always starts from one rise, and the
    // interval is kept one day ahead of the time so no irrigation ever fires.
    if (controls_.rainChecked()) {
        s.h0 = storeDouble(rechargeRise());
        s.TR = storeDouble(s.t + kRainIntervalLead);
        controls_.setIrrigationControlsVisible(false);
    }

    // End of an irrigation interval: recharge, snapshot the water table as it
    // stood before the recharge shows, and start the fall again.
    if (s.t > s.TR) {
        if (controls_.irrigationChecked()) {
            s.h0 = storeDouble(rechargeRise() + s.ht);
            countRecharge();
        }
        series(kIntervalSeries).Clear();
        s.t = 0;
        s.NPending = 1;
        drawProfile(series(kIntervalSeries), s.ht, s.L, s.StepCount);
    }

    // Check-day snapshot, once per fall. Sees the t reset by an irrigation above.
    if (s.t > s.N && s.NPending == 1) {
        series(kCheckDaySeries).Clear();
        drawProfile(series(kCheckDaySeries), s.ht, s.L, s.StepCount);
        s.NPending = 0;
    }

    drawRootZone(series(kRootZoneSeries), s.P, s.StepCount);

    // Time accumulates by addition, so its rounding error builds up as it would
    // on a clock; it is never recomputed from a tick count.
    s.t = storeDouble(s.t + kTickDays);

    series(kLiveSeries).Clear();
    drawProfile(series(kLiveSeries), s.ht, s.L, s.StepCount);
}

}  // namespace vadorim
