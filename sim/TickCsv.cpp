// SPDX-License-Identifier: GPL-3.0-or-later
// Formats the header and the per-tick rows of standard output.

#include "sim/TickCsv.h"

#include "csv/CsvOutput.h"
#include "model/Simulation.h"

namespace vadorim {

void writeTickHeader(CsvOutput &out, bool discharge)
{
    for (const char *column : {"tick", "tempo", "irrigacoes", "t", "h0", "ht", "alpha", "Deq", "StepCount",
                               "NPending", "controles_visiveis", "lf_tr", "lf_n", "dias"})
        out.plain(column);
    if (discharge)
        out.plain("q_mm_dia");
    out.endRecord();
}

void writeTickRow(CsvOutput &out, std::int64_t tick, const ShownOutputs &shown, const Simulation &simulation,
                  TickSnapshots snapshots, bool discharge)
{
    const TModelState &state = simulation.state();
    out.integer(tick);
    out.shownNumber(shown.timeText, simulation.decimalSeparator());
    out.text(shown.countText);
    out.number(state.t);
    out.number(state.h0);
    out.number(state.ht);
    out.number(state.alpha);
    out.number(state.Deq);
    out.integer(state.StepCount);
    out.integer(state.NPending);
    out.integer(shown.irrigationControlsVisible ? 1 : 0);
    out.integer(snapshots.intervalDrawn ? 1 : 0);
    out.integer(snapshots.checkDayDrawn ? 1 : 0);
    // The day the tick computed its head at, counted across irrigations.
    out.number(runDayOfTick(simulation.runTicks()));
    if (discharge) {
        if (const std::optional<double> q = simulation.tickDischarge())
            out.number(*q);
        else
            out.plain("");
    }
    out.endRecord();
}

}  // namespace vadorim
