// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop: the window's start-up and "Ligar", then for each tick the
// actions due, the tick itself and its CSV row.

#include "SimRun.h"

#include "Chart1Layout.h"
#include "ChartError.h"
#include "ModelError.h"
#include "SimOptions.h"
#include "TickCsv.h"

namespace vadorim {

SimRun::SimRun(const SimOptions &options, const std::string &decimalSeparator)
    : options_(options), controls_(decimalSeparator), simulation_(chart_, controls_, decimalSeparator)
{
    loadChart1(chart_);
    simulation_.FormCreate();
    // The user types and picks the mode in the opened window, then presses "Ligar".
    for (std::size_t k = 0; k < options.inputs.size(); ++k) {
        if (options.inputs[k])
            controls_.setInputText(static_cast<FormControls::Input>(k), *options.inputs[k]);
    }
    if (options.rain)
        controls_.checkRain();
    simulation_.Button1Click();
}

void SimRun::apply(const ScheduledAction &action)
{
    using Kind = ScheduledAction::Kind;
    switch (action.kind) {
    case Kind::Ligar: simulation_.Button1Click(); break;
    case Kind::Nova: simulation_.Button3Click(); break;
    case Kind::Chuva: controls_.checkRain(); break;
    case Kind::Irrigacao: controls_.checkIrrigation(); break;
    case Kind::SetInput: controls_.setInputText(action.input, action.text); break;
    }
}

std::optional<TickFailure> SimRun::run(CsvOutput &rows)
{
    auto nextAction = options_.actions.begin();

    writeTickHeader(rows);
    for (std::int64_t tick = 1; tick <= options_.ticks; ++tick) {
        for (; nextAction != options_.actions.end() && nextAction->tick == tick; ++nextAction)
            apply(*nextAction);

        TickEvents events;
        try {
            events = simulation_.Timer1Timer();
        } catch (const ModelError &failure) {
            return TickFailure{tick, failure.what()};
        } catch (const ChartError &failure) {
            return TickFailure{tick, failure.what()};
        }

        if (tick % options_.every == 0 || tick == options_.ticks) {
            const TickSnapshots snapshots{events.drewIntervalSnapshot, events.drewCheckDaySnapshot};
            writeTickRow(rows, tick, controls_, simulation_, snapshots);
        }
    }
    return std::nullopt;
}

}  // namespace vadorim
