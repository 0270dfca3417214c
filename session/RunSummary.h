// SPDX-License-Identifier: GPL-3.0-or-later
// The run in one sentence, for a reader who cannot see the charts: the day,
// the head at mid-spacing, the irrigations so far, whether the water stands
// above the surface, and the verdict of the answer on show. A screen reader
// reads it on demand, and the page announces it now and then while the run
// goes on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/Translator.h"

namespace vadorim {

inline constexpr const char *kRunSummaryContext = "RunSummary";

struct RunSummaryFacts {
    // The last point of the head over time: the day since the run began and
    // the head at mid-spacing, m. None before the first tick.
    struct Point {
        double day;
        double head;
    };
    std::optional<Point> last;
    // The irrigations so far; none in rain, where there is one fall.
    std::optional<int> irrigations;
    bool aboveSurface = false;
    // The panel's verdict as it words it ("Atende", ...); empty without an answer.
    std::string verdict;
};

// "Dia 152,30: h no meio do espaçamento = 0,424 m; irrigações: 22. Equilíbrio:
// Não atende." in the language `translate` words, numbers written with
// `decimalSeparator`.
std::string runSummaryText(const RunSummaryFacts &facts, std::string_view decimalSeparator,
                           const Translator &translate);

}  // namespace vadorim
