// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop: the window's start-up and "Ligar", then for each tick the
// actions due, the tick itself and its CSV row.

#include "sim/SimRun.h"

#include "model/DefaultInputs.h"
#include "sim/SimOptions.h"
#include "sim/TickCsv.h"

namespace vadorim {

SimRun::SimRun(const SimOptions &options, const std::string &decimalSeparator)
    : options_(options), session_(shown_, decimalSeparator)
{
    // The window opens with its default texts and irrigation checked.
    for (int k = 0; k < FormControls::kInputCount; ++k) {
        const auto input = static_cast<FormControls::Input>(k);
        session_.setInputText(input, defaultInputText(input, decimalSeparator));
    }
    session_.simulation().setConventions(options.conventions);
    session_.formCreate();
    // The user types and picks the mode in the opened window, then presses "Ligar".
    for (std::size_t k = 0; k < options.inputs.size(); ++k) {
        if (options.inputs[k])
            session_.setInputText(static_cast<FormControls::Input>(k), *options.inputs[k]);
    }
    if (options.rain)
        session_.chooseRain(true);
    session_.ligar();
}

void SimRun::apply(const ScheduledAction &action)
{
    using Kind = ScheduledAction::Kind;
    switch (action.kind) {
    case Kind::Ligar: session_.ligar(); break;
    case Kind::Nova: session_.novaSimulacao(); break;
    case Kind::Chuva: session_.chooseRain(true); break;
    case Kind::Irrigacao: session_.chooseRain(false); break;
    case Kind::SetInput: session_.setInputText(action.input, action.text); break;
    }
}

std::optional<TickFailure> SimRun::run(CsvOutput &rows)
{
    auto nextAction = options_.actions.begin();
    const Simulation &simulation = session_.simulation();

    writeTickHeader(rows, options_.discharge);
    for (std::int64_t tick = 1; tick <= options_.ticks; ++tick) {
        for (; nextAction != options_.actions.end() && nextAction->tick == tick; ++nextAction)
            apply(*nextAction);

        // One timer event at "Velocidade" 1x: one tick.
        if (session_.timerEvent().failed)
            return TickFailure{tick, shown_.failure};

        if (tick % options_.every == 0 || tick == options_.ticks) {
            const TickEvents &events = simulation.lastTickEvents();
            const TickSnapshots snapshots{events.drewIntervalSnapshot, events.drewCheckDaySnapshot};
            writeTickRow(rows, tick, {shown_.time, shown_.count, shown_.irrigationControls}, simulation, snapshots,
                         options_.discharge);
        }
    }
    return std::nullopt;
}

}  // namespace vadorim
