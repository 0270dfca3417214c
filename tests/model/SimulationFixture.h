// SPDX-License-Identifier: GPL-3.0-or-later
// A simulation wired to chart data and headless controls, as the window wires it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "chart/Chart1Layout.h"
#include "model/HeadlessControls.h"
#include "model/ModelError.h"
#include "model/Simulation.h"
#include "chart/TChart.h"

namespace vadorim::testing {

struct SimulationRig {
    using Input = FormControls::Input;

    explicit SimulationRig(std::string separator = ",")
        : controls(separator), simulation(chart, controls, separator)
    {
        loadChart1(chart);
        simulation.FormCreate();
    }

    // "Ligar", then `ticks` ticks.
    void start(int ticks = 0)
    {
        simulation.Button1Click();
        run(ticks);
    }

    void run(int ticks)
    {
        for (int k = 0; k < ticks; ++k)
            simulation.Timer1Timer();
    }

    // Runs one tick that must fail, and returns its message.
    std::string failingTick()
    {
        try {
            simulation.Timer1Timer();
        } catch (const std::exception &failure) {
            return failure.what();
        }
        ADD_FAILURE() << "the tick did not fail";
        return {};
    }

    void type(Input input, std::string text) { controls.setInputText(input, std::move(text)); }

    const TModelState &state() const { return simulation.state(); }
    const TChartSeries &series(std::size_t index) const { return chart.SeriesList(index); }

    TChart chart;
    HeadlessControls controls;
    Simulation simulation;
};

class SimulationFixture : public ::testing::Test, public SimulationRig {};

}  // namespace vadorim::testing
