// SPDX-License-Identifier: GPL-3.0-or-later
// The window as its file menu sees it: where the scenario to save comes from
// and where a loaded one is typed in, the charts to save or print, the data to
// export and the caption under a saved or printed chart.
#pragma once

#include <QStringList>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "scenario/Scenario.h"
#include "session/AnalysisReport.h"

class QCustomPlot;
class QLineEdit;
class QRadioButton;

namespace vadorim {

class AnalysisRunner;
class CsvOutput;
class RunSession;

struct FileMenuHooks {
    std::function<Scenario()> scenario;                   // the texts, the mode and the conventions now
    std::function<void(const Scenario &)> setScenario;    // types them in and checks the mode
    std::function<std::vector<QCustomPlot *>()> charts;   // the charts shown, top to bottom
    std::function<std::string()> decimalSeparator;        // the user's, for the examples and the export
    std::function<void(CsvOutput &out)> writeData;        // the data export's tables
    std::function<QStringList()> caption;                 // the lines under a saved or printed chart
};

// The window's run as the file menu reads it.
struct FileMenuSources {
    const RunSession &session;                  // the scenario, the notation, the heads and the run kept
    const AnalysisRunner &analysis;             // the panel's answer
    std::function<AnalysisInputs()> inputs;     // the inputs as the analysis reads them
    std::function<std::vector<QCustomPlot *>()> charts;
};

// Hooks that save the scenario as the session holds it (the texts, the mode
// and the model's conventions), in the session's decimal notation, and type
// one in on the window's own controls: the eight boxes in FormControls::Input
// order and the two mode buttons. The export and the caption carry the
// panel's answer only while it answers the inputs as they stand.
FileMenuHooks fileMenuHooksFor(FileMenuSources sources, std::array<QLineEdit *, FormControls::kInputCount> boxes,
                               QRadioButton *irrigation, QRadioButton *rain);

}  // namespace vadorim
