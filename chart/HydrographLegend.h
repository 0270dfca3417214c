// SPDX-License-Identifier: GPL-3.0-or-later
// The head-over-time chart's legend: which entries it shows, in which order,
// and what each is called. The window's view and the page both draw the
// entries this gives, each with its own looks for the series named.
#pragma once

#include <string_view>
#include <vector>

class Hydrograph;

namespace hydrograph {

enum class LegendEntry { Head, CheckDays, RootZone, SoilSurface, Equilibrium, Reference };

// The entries for the chart as it stands: the two curves always, then the
// levels that are known (the surface only while the head axis reaches up to
// it, so a run well below it keeps its legend as it was), then the run kept
// for comparison. The levels come in the same order whichever became known first.
std::vector<LegendEntry> legendEntries(const Hydrograph &chart);

// The entry's name as the page's data calls it ("head", "checkDays", ...).
std::string_view legendKey(LegendEntry entry);

// The entry's title, a Portuguese text of the context hydrograph::kContext;
// empty for the equilibrium, whose title is its level's label.
std::string_view legendTitle(LegendEntry entry);

}  // namespace hydrograph
