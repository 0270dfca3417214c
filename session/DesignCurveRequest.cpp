// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignCurveRequest.h"

#include "CurveRange.h"
#include "ModelError.h"
#include "TickSteps.h"

namespace vadorim {

namespace {

constexpr auto kSpacing = static_cast<std::size_t>(FormControls::Input::L);

AnalysisInputs withoutSpacing(AnalysisInputs inputs)
{
    inputs.texts[kSpacing].clear();
    // The curve answers the transient question alone.
    inputs.withSteadyState = false;
    return inputs;
}

}  // namespace

bool sameBesidesSpacing(const AnalysisInputs &a, const AnalysisInputs &b)
{
    return withoutSpacing(a) == withoutSpacing(b);
}

std::optional<double> typedSpacing(const AnalysisInputs &inputs)
{
    try {
        return readInputText(inputs.texts[kSpacing], inputs.decimalSeparator);
    } catch (const ModelError &) {
        return std::nullopt;
    }
}

std::optional<DesignCurveRequest> designCurveRequestFor(const AnalysisInputs &now, const AnalysisReport &answer)
{
    if (!sameBesidesSpacing(now, answer.inputs))
        return std::nullopt;
    std::optional<double> largest;
    if (answer.spacing && answer.spacing->outcome == SpacingLimit::Outcome::Found)
        largest = answer.spacing->spacing;
    return DesignCurveRequest{withoutSpacing(now), chooseCurveRange(typedSpacing(now), largest)};
}

}  // namespace vadorim
