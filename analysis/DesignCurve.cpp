// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve: the inputs read once, as the spacing finder reads them,
// then each spacing stored in turn and run to its equilibrium by CycleRun, as
// findEquilibrium runs it with that spacing typed into L.

#include "DesignCurve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "AnalysisMessages.h"
#include "CycleRun.h"
#include "DoubleChars.h"
#include "FloatChecks.h"
#include "ModelError.h"
#include "TickSteps.h"

namespace vadorim {

namespace {

// TR's text as it reads: without the spaces the reading skips around it.
std::string_view intervalText(const AnalysisInputs &inputs)
{
    std::string_view text = inputs.texts[static_cast<std::size_t>(FormControls::Input::TR)];
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    return text;
}

// The equilibrium at one spacing, from the inputs read without L. What fails
// fails with findEquilibrium's message for that spacing typed into L.
DesignCurvePoint pointAt(const TModelState &fresh, double spacing, double rootZone, const AnalysisInputs &inputs,
                         const AnalysisLimits &limits, const CancelCheck &cancel)
{
    DesignCurvePoint point;
    point.spacing = spacing;
    try {
        TModelState start = fresh;
        try {
            storeSpacing(start, spacing);
        } catch (const InputError &failure) {
            throw AnalysisError(AnalysisError::Kind::Input, failure.what(), failure.input());
        }
        // The first tick's reaction factor at this spacing is the one
        // runCycles works out first, with the same message if it fails; the
        // chart's ranges hold for any spacing above 0.
        CycleRunResult run;
        try {
            run = runCycles(start, inputs.rain, CycleRunGoal{}, limits, cancel);
        } catch (const TickCapReached &cap) {
            if (cap.intervalBeyondCap()) {
                throw AnalysisError(AnalysisError::Kind::NotConverged,
                                    intervalBeyondTickCap(intervalText(inputs), limits.maxTicks));
            }
            throw;
        }
        point.hCheckDay = run.cycles[*run.settled].hCheckDay;
        if (point.hCheckDay)
            point.meets = *point.hCheckDay <= rootZone;
    } catch (const AnalysisError &failure) {
        point.failure = failure;
    }
    return point;
}

}  // namespace

Message curveSpacingsOutOfOrder()
{
    return {QT_TRANSLATE_NOOP("Messages", "Os espaçamentos da curva devem ser números finitos com 0 < L0 < L1"), {}};
}

Message curvePointCountOutOfRange()
{
    return {QT_TRANSLATE_NOOP("Messages", "A curva deve ter de 2 a %1 pontos"), {std::to_string(kMaxCurvePoints)}};
}

void checkCurveRange(const DesignCurveRange &range)
{
    if (!(std::isfinite(range.first) && std::isfinite(range.last) && range.first > 0 && range.last > range.first))
        throw AnalysisError(AnalysisError::Kind::Input, curveSpacingsOutOfOrder(), FormControls::Input::L);
    if (range.count < 2 || range.count > kMaxCurvePoints)
        throw AnalysisError(AnalysisError::Kind::Input, curvePointCountOutOfRange(), FormControls::Input::L);
}

std::vector<double> curveSpacings(const DesignCurveRange &range)
{
    std::vector<double> spacings;
    spacings.reserve(static_cast<std::size_t>(range.count));
    const double width = range.last - range.first;
    const double intervals = static_cast<double>(range.count - 1);
    for (std::int64_t k = 0; k + 1 < range.count; ++k)
        spacings.push_back(range.first + static_cast<double>(k) * width / intervals);
    spacings.push_back(range.last);
    return spacings;
}

DesignCurve findDesignCurve(const AnalysisInputs &inputs, const DesignCurveRange &range, const CancelCheck &cancel)
{
    return findDesignCurveWithin(inputs, range, AnalysisLimits{}, cancel);
}

DesignCurve findDesignCurveWithin(const AnalysisInputs &inputs, const DesignCurveRange &range,
                                  const AnalysisLimits &limits, const CancelCheck &cancel)
{
    checkCurveRange(range);
    // Read once: a failure here is one of the seven other inputs, or of the
    // first tick at the smallest spacing, and the spacing finder fails on it too.
    const TModelState fresh = freshRunState(inputs, false);

    DesignCurve curve;
    curve.rain = inputs.rain;
    curve.rootZone = storeDouble(fresh.P / kRootZoneDivisor);
    const std::vector<double> spacings = curveSpacings(range);
    curve.points.reserve(spacings.size());
    for (const double spacing : spacings) {
        if (cancel && cancel())
            throw AnalysisCancelled();
        curve.points.push_back(pointAt(fresh, spacing, curve.rootZone, inputs, limits, cancel));
    }
    return curve;
}

std::string spacingAsTyped(double spacing, std::string_view decimalSeparator)
{
    char digits[32];
    const auto result = doubleToChars(digits, digits + sizeof digits, spacing, std::chars_format::general, 17);
    std::string text(digits, result.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

}  // namespace vadorim
