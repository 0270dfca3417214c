// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SteadySpacing.h"

#include <cmath>

#include "analysis/CycleRun.h"
#include "model/EquivalentDepth.h"
#include "model/FloatChecks.h"
#include "model/TickSteps.h"

namespace vadorim {

namespace {

Message noSteadySpacing(const char *reason)
{
    return {reason, {}};
}

}  // namespace

long double steadyHead(long double K, long double q, long double equivalentDepth, long double L)
{
    // 4 K h^2 + 8 K d h - q L^2 = 0, written to keep its precision when d is large.
    const long double c = q * L * L / (4.0L * K);
    const long double b = equivalentDepth;
    return c / (b + std::sqrt(b * b + c));
}

SteadySpacing findSteadySpacing(const AnalysisInputs &inputs)
{
    SteadySpacing result;
    result.drainRadius = inputs.conventions.drainRadius.value_or(kDefaultDrainRadius);
    ModelConventions withRadius = inputs.conventions;
    withRadius.drainRadius = result.drainRadius;

    if (inputs.rain) {
        result.why = noSteadySpacing(
            QT_TRANSLATE_NOOP("Messages", "Sem espaçamento em regime permanente na chuva: uma só recarga não se sustenta"));
        return result;
    }
    // Read as the spacing finder reads them, with the equivalent depth in
    // force so that a spacing of the search always has a d'.
    AnalysisInputs asRead = inputs;
    asRead.conventions.drainRadius.reset();
    const TModelState fresh = freshRunState(asRead, false);

    const long double K = fresh.K;
    const long double h = storeDouble(fresh.P / kRootZoneDivisor);
    // The recharge spread over the interval, m/day.
    const long double q = fresh.TR > 0 ? fresh.R / kMillimetresPerMetre / fresh.TR : 0.0L;
    if (!(K > 0)) {
        result.why = noSteadySpacing(QT_TRANSLATE_NOOP("Messages", "Sem espaçamento em regime permanente: K deve ser maior que 0"));
        return result;
    }
    if (!(q > 0)) {
        result.why = noSteadySpacing(
            QT_TRANSLATE_NOOP("Messages", "Sem espaçamento em regime permanente: a recarga por dia R/TR deve ser maior que 0"));
        return result;
    }
    if (!(h > 0)) {
        result.why = noSteadySpacing(
            QT_TRANSLATE_NOOP("Messages", "Sem espaçamento em regime permanente: a carga P/3 deve ser maior que 0"));
        return result;
    }
    if (fresh.D < 0) {
        result.why = noSteadySpacing(
            QT_TRANSLATE_NOOP("Messages", "Sem espaçamento em regime permanente: D não pode ser negativo"));
        return result;
    }
    if (fresh.D > 0 && result.drainRadius >= fresh.D) {
        result.why = noSteadySpacing(
            QT_TRANSLATE_NOOP("Messages", "Sem espaçamento em regime permanente: o raio r0 deve ser menor que D"));
        return result;
    }

    // d' at a spacing, or none below e^1.15 r0.
    const auto depthAt = [&](double L) { return moodyEquivalentDepth(fresh.D, L, result.drainRadius); };
    // The steady head at L stays at or below h: q L^2 <= 8 K d' h + 4 K h^2.
    const auto meets = [&](std::int64_t centimetres) {
        const double L = spacingTyped(centimetres);
        const std::optional<long double> depth = depthAt(L);
        return depth && q * L * L <= 8.0L * K * *depth * h + 4.0L * K * h * h;
    };

    const std::int64_t smallest = smallestCentimetresFor(withRadius);
    if (smallest >= kLargestCentimetres || !meets(smallest)) {
        result.outcome = SteadySpacing::Outcome::SmallestFails;
        return result;
    }
    std::int64_t meeting = kLargestCentimetres;
    if (meets(kLargestCentimetres)) {
        result.outcome = SteadySpacing::Outcome::LargestMeets;
    } else {
        // Where the two branches of d' meet with a small jump, the search
        // settles on the jump.
        meeting = largestMeetingCentimetre(smallest, kLargestCentimetres, meets);
        result.outcome = SteadySpacing::Outcome::Found;
    }
    result.spacing = spacingTyped(meeting);
    result.equivalentDepth = static_cast<double>(*depthAt(*result.spacing));
    return result;
}

}  // namespace vadorim
