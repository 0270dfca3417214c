// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FileMenuHooks.h"

#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

#include "session/RunSession.h"
#include "tables/RunDataTable.h"
#include "window/AnalysisRunner.h"
#include "window/HandoutCaption.h"

namespace vadorim {

namespace {

// The inputs and the mode, the head over time, the panel's figures while they
// answer the inputs as they stand (left empty while a new answer is
// computed), and the run kept for comparison with its own inputs and heads.
void writeRunDataOf(CsvOutput &out, const RunSession &session, const AnalysisRunner &analysis,
                    const AnalysisInputs &inputs)
{
    const std::optional<AnalysisReport> report = analysis.answerFor(inputs);
    std::optional<ReferenceRunData> reference;
    if (const auto &kept = session.reference())
        reference.emplace(ReferenceRunData{AnalysisInputs{kept->texts, kept->rain, kept->decimalSeparator, {}, false},
                                           kept->heads->heads});
    writeRunData(out, inputs, session.hydrograph().heads(), report ? report->equilibrium : std::nullopt,
                 report ? report->spacing : std::nullopt, reference, report ? report->steady : std::nullopt);
}

}  // namespace

FileMenuHooks fileMenuHooksFor(FileMenuSources sources, std::array<QLineEdit *, FormControls::kInputCount> boxes,
                               QRadioButton *irrigation, QRadioButton *rain)
{
    const RunSession &session = sources.session;
    const AnalysisRunner &analysis = sources.analysis;
    FileMenuHooks hooks;
    hooks.scenario = [&session] { return session.scenario(); };
    hooks.setScenario = [boxes, irrigation, rain](const Scenario &scenario) {
        for (std::size_t k = 0; k < boxes.size(); ++k)
            boxes[k]->setText(QString::fromStdString(scenario.inputs[k]));
        (scenario.rain ? rain : irrigation)->setChecked(true);
    };
    hooks.charts = std::move(sources.charts);
    hooks.decimalSeparator = [&session] { return session.decimalSeparator(); };
    hooks.writeData = [&session, &analysis, inputs = sources.inputs](CsvOutput &out) {
        writeRunDataOf(out, session, analysis, inputs());
    };
    hooks.caption = [&analysis, inputs = sources.inputs] {
        const AnalysisInputs now = inputs();
        return handoutCaption({now, analysis.answerFor(now), QDate::currentDate(), QStringLiteral(VADORIM_VERSION)});
    };
    return hooks;
}

}  // namespace vadorim
