// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/HydrographLegend.h"

#include "chart/Hydrograph.h"
#include "chart/HydrographStyle.h"

namespace hydrograph {

std::vector<LegendEntry> legendEntries(const Hydrograph &chart)
{
    // The two curves lead for every chart; the other entries are appended in one fixed order, so
    // the list does not depend on when each level became known.
    std::vector<LegendEntry> entries{LegendEntry::Head, LegendEntry::CheckDays};
    if (chart.rootZone())
        entries.push_back(LegendEntry::RootZone);
    // The surface is listed only when it is known and not above the head axis's upper end. With
    // the upper end at 0.25 and the surface at 0.5 it stays out; once the upper end reaches 0.5 it
    // appears.
    if (const std::optional<double> &surface = chart.soilSurface(); surface && *surface <= chart.headRange().upper())
        entries.push_back(LegendEntry::SoilSurface);
    if (chart.equilibrium())
        entries.push_back(LegendEntry::Equilibrium);
    if (chart.reference())
        entries.push_back(LegendEntry::Reference);
    return entries;
}

std::string_view legendKey(LegendEntry entry)
{
    switch (entry) {
    case LegendEntry::Head: return "head";
    case LegendEntry::CheckDays: return "checkDays";
    case LegendEntry::RootZone: return "rootZone";
    case LegendEntry::SoilSurface: return "soilSurface";
    case LegendEntry::Equilibrium: return "equilibrium";
    case LegendEntry::Reference: return "reference";
    }
    // Reached only for a value outside the enumerators, which gets an empty key.
    return {};
}

std::string_view legendTitle(LegendEntry entry)
{
    switch (entry) {
    case LegendEntry::Head: return kHeadName;
    case LegendEntry::CheckDays: return kCheckDayName;
    case LegendEntry::RootZone: return kRootZoneName;
    case LegendEntry::SoilSurface: return kSoilSurfaceName;
    case LegendEntry::Equilibrium: return {};
    case LegendEntry::Reference: return kReferenceName;
    }
    return {};
}

}  // namespace hydrograph
