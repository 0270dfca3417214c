// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the model for a given number of ticks, the way a student leaves it
// running for hours: the defaults, now and then a different spacing, a typo
// that makes ticks fail for a while, the rain mode and a new simulation.
// scripts/soak-model compares the peak memory of a short and a long run.
// Usage: soak_model <ticks>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <string>

#include "chart/Chart1Layout.h"
#include "model/HeadlessControls.h"
#include "model/Simulation.h"
#include "chart/TChart.h"

namespace {

using vadorim::FormControls;
using Input = FormControls::Input;

// One phase of the run: what the boxes hold and which mode is checked.
struct Phase {
    const char *spacing;
    const char *porosity;
    bool rain;
    bool newSimulation;
};

constexpr Phase kPhases[] = {
    {"38", "5", false, false},
    {"120,5", "5", false, false},
    {"38", "5 %", false, false},  // every tick fails until the typo is fixed
    {"10,125", "12", true, false},
    {"38", "5", false, true},
    {"0,1", "5", false, false},    // a single grid point
    {"38", "0", false, false},     // every tick fails: zero porosity
};
// Short enough that even a short run passes through every phase once.
constexpr long kTicksPerPhase = 1000;

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <ticks>\n", argv[0]);
        return 2;
    }
    const long ticks = std::strtol(argv[1], nullptr, 10);

    TChart chart;
    loadChart1(chart);
    vadorim::HeadlessControls controls(",");
    vadorim::Simulation simulation(chart, controls, ",");
    simulation.FormCreate();
    simulation.Button1Click();

    long failures = 0;
    for (long tick = 0; tick < ticks; ++tick) {
        if (tick % kTicksPerPhase == 0) {
            const Phase &phase = kPhases[(tick / kTicksPerPhase) % std::size(kPhases)];
            controls.setInputText(Input::L, phase.spacing);
            controls.setInputText(Input::mi, phase.porosity);
            if (phase.rain)
                controls.checkRain();
            else
                controls.checkIrrigation();
            if (phase.newSimulation)
                simulation.Button3Click();
        }
        try {
            simulation.Timer1Timer();
        } catch (const std::exception &) {
            ++failures;
        }
    }

    std::printf("ticks %ld, failed %ld, irrigations %d, t %s\n", ticks, failures,
                simulation.state().IrrigationCount, controls.timeText().c_str());
    return 0;
}
