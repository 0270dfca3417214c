// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickSteps.h"

#include "ModelError.h"
#include "NumberText.h"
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

// A text that converts but does not fit a double fails on storing, so the
// field keeps its previous value.
double readInput(const FormControls &controls, std::string_view decimalSeparator, Input input, double &field)
{
    try {
        field = readInputText(controls.inputText(input), decimalSeparator);
    } catch (const ModelError &failure) {
        throw InputError(input, failure.what());
    }
    return field;
}

}  // namespace

double readInputText(std::string_view text, std::string_view decimalSeparator)
{
    return storeDouble(parseFloat(text, decimalSeparator));
}

void storeSpacing(TModelState &s, double L)
{
    s.L = L;
    std::int64_t steps = 0;
    try {
        steps = roundToInt64(L / kGridStep);
    } catch (const ModelError &failure) {
        throw InputError(Input::L, failure.what());
    }
    if (steps > kMaxStepCount)
        throw InputError(Input::L, kSpacingTooLargeMessage);
    s.StepCount = static_cast<std::int32_t>(steps);  // keeps the low 32 bits
}

void readInputs(const FormControls &controls, std::string_view decimalSeparator, TModelState &s)
{
    double L = s.L;
    readInput(controls, decimalSeparator, Input::L, L);
    storeSpacing(s, L);
    readInputsAfterSpacing(controls, decimalSeparator, s);
}

void readInputsAfterSpacing(const FormControls &controls, std::string_view decimalSeparator, TModelState &s)
{
    for (const auto &[input, field] : kInputsAfterL)
        readInput(controls, decimalSeparator, input, s.*field);
}

void setAxisRanges(TChart &chart, const TModelState &s)
{
    // The top is set first, so a bottom above the surface is refused. When the
    // new range is sound but its top lies below the old bottom, the bottom is
    // lowered first: otherwise the old bottom would refuse every later tick,
    // the default inputs included, until a higher surface had been typed.
    if (s.P < chart.LeftAxis.Minimum() && -s.D <= s.P) {
        chart.LeftAxis.setMinimum(-s.D);
        chart.LeftAxis.setMaximum(s.P);
    } else {
        chart.LeftAxis.setMaximum(s.P);
        chart.LeftAxis.setMinimum(-s.D);
    }
    chart.BottomAxis.setMaximum(s.L);
}

}  // namespace vadorim
