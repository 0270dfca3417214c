// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve: the settled check-day head hN* against the drain spacing,
// with the other seven inputs fixed, and whether each spacing meets the
// criterion. Each point is the equilibrium the analysis finds with that
// spacing typed into L, bit for bit. Plain C++, nothing prints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Analysis.h"

namespace vadorim {

// The spacings of a curve: `count` evenly spaced from `first` to `last`, m.
struct DesignCurveRange {
    double first = 0;
    double last = 0;
    std::int64_t count = 0;

    bool operator==(const DesignCurveRange &) const = default;
};

// The most points a curve has.
inline constexpr std::int64_t kMaxCurvePoints = 1000;

struct DesignCurvePoint {
    double spacing = 0;  // m
    // The settled check-day head at this spacing (rain: the check-day head of
    // the one fall), m. Empty when the check-day never comes or on failure.
    std::optional<double> hCheckDay;
    // hCheckDay <= the root-zone line; empty as hCheckDay is.
    std::optional<bool> meets;
    // Why this spacing has no answer: what findEquilibrium throws with it typed into L.
    std::optional<AnalysisError> failure;
};

struct DesignCurve {
    bool rain = false;
    double rootZone = 0;  // P / 3, m, as the chart draws it
    std::vector<DesignCurvePoint> points;  // in the range's order
};

// Throws AnalysisError (Kind::Input, naming L) unless 0 < first < last, both
// finite, and 2 <= count <= kMaxCurvePoints.
void checkCurveRange(const DesignCurveRange &range);

// first + k (last - first) / (count - 1) for k = 0 .. count - 1, the last one
// exactly `last`. The range must pass checkCurveRange.
std::vector<double> curveSpacings(const DesignCurveRange &range);

// The curve over `range`. Throws AnalysisError for a bad range or when the
// inputs other than L fail as the spacing finder reads them (every spacing
// would fail alike), and AnalysisCancelled; a failure at one spacing only
// stays with its point. The spacings are shared among as many threads as the
// processor runs at once, the calling thread one of them; each point is the
// same, bit for bit, whichever thread computed it. `cancel` is asked on the
// calling thread only, before each spacing it takes, within its spacings and
// while it waits for the others.
DesignCurve findDesignCurve(const AnalysisInputs &inputs, const DesignCurveRange &range,
                            const CancelCheck &cancel = {});
// The same with other caps than the defaults, on `threads` threads in all (0:
// as many as the processor runs at once; 1: the calling thread alone).
DesignCurve findDesignCurveWithin(const AnalysisInputs &inputs, const DesignCurveRange &range,
                                  const AnalysisLimits &limits, const CancelCheck &cancel = {},
                                  unsigned threads = 0);

// A spacing as a user would type it into L to see that point again: 17
// significant digits, which read back to the same double, with the decimal
// separator given.
std::string spacingAsTyped(double spacing, std::string_view decimalSeparator);

// The range's messages, as data.
Message curveSpacingsOutOfOrder();
Message curvePointCountOutOfRange();

}  // namespace vadorim
