// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's handout menu: the scenario, chart and data actions on a compact
// button at the top right, above the chart's right edge, with their shortcuts
// working anywhere in the window. The button follows the chart's right edge
// when the window is resized and comes after "Velocidade" in the tab order.
// A saved or printed chart carries the caption of HandoutCaption.h, and the
// data export the inputs and the mode ahead of its data.
#include <QDate>
#include <QMenu>

#include "window/AnalysisRunner.h"
#include "plot/DesignCurveView.h"
#include "window/HandoutActions.h"
#include "window/HandoutCaption.h"
#include "window/MenuButton.h"
#include "tables/RunDataTable.h"
#include "window/Unit1.h"
#include "ui_Unit1.h"

namespace {

// The button's size, on the row of "Ligar" and "Desligar".
constexpr QSize kHandoutButtonSize(81, 25);
constexpr int kHandoutButtonTop = 65;

// The panel's answer while it answers `inputs`; none while a new one is
// being computed.
std::optional<vadorim::AnalysisReport> answerFor(const vadorim::AnalysisRunner &analysis,
                                                 const vadorim::AnalysisInputs &inputs)
{
    const std::optional<vadorim::AnalysisReport> &report = analysis.report();
    if (report && report->inputs == inputs && !report->cancelled)
        return report;
    return std::nullopt;
}

}  // namespace

void TForm1::setUpHandouts()
{
    std::array<QLineEdit *, kInputCount> boxes{};
    for (int k = 0; k < kInputCount; ++k)
        boxes[std::size_t(k)] = inputBox(static_cast<Input>(k));
    // Saved and printed top to bottom: the cross-section, then the head over
    // time while it is shown, or the design curve shown in its place.
    auto charts = [this] {
        std::vector<QCustomPlot *> shown{ui->Chart1};
        if (!ui->HeadChart->isHidden())
            shown.push_back(designCurveShown() ? static_cast<QCustomPlot *>(curveView_) : ui->HeadChart);
        return shown;
    };
    auto writeData = [this](vadorim::CsvOutput &out) {
        // The panel's figures belong in the file only while they answer the
        // inputs as they stand; while a new answer is computed they are left empty.
        const vadorim::AnalysisInputs inputs = analysisInputs();
        const std::optional<vadorim::AnalysisReport> report = answerFor(*analysis_, inputs);
        const std::optional<vadorim::Equilibrium> settled = report ? report->equilibrium : std::nullopt;
        const std::optional<vadorim::SpacingLimit> limit = report ? report->spacing : std::nullopt;
        // A run kept for comparison follows, with its own inputs and heads.
        std::optional<vadorim::ReferenceRunData> reference;
        if (const auto &kept = session_.reference())
            reference.emplace(vadorim::ReferenceRunData{
                vadorim::AnalysisInputs{kept->texts, kept->rain, kept->decimalSeparator, {}, false}, kept->heads->heads});
        vadorim::writeRunData(out, inputs, session_.hydrograph().heads(), settled, limit, reference,
                              report ? report->steady : std::nullopt);
    };
    // A scenario is saved as the session holds it, the model's conventions with
    // the inputs.
    vadorim::HandoutHooks hooks = vadorim::handoutHooksFor(
        [this] { return session_.scenario(); }, boxes, ui->RadioButton1, ui->RadioButton2, charts,
        [this] { return session_.decimalSeparator(); }, writeData);
    // A scenario or an example loaded starts a new run from a flat water table,
    // as "Nova simulação" does, rather than carrying the old run on with other
    // inputs; the timer stays as it was.
    hooks.setScenario = [this, typeIn = std::move(hooks.setScenario)](const vadorim::Scenario &scenario) {
        session_.simulation().setConventions(scenario.conventions);
        typeIn(scenario);
        Button3Click();
        inputsChanged();
    };
    hooks.caption = [this] {
        const vadorim::AnalysisInputs inputs = analysisInputs();
        return vadorim::handoutCaption({inputs, answerFor(*analysis_, inputs), QDate::currentDate(),
                                        QStringLiteral(VADORIM_VERSION)});
    };
    handouts_ = new vadorim::HandoutActions(this, std::move(hooks));

    handoutButton_ = new MenuButton(this);
    handoutButton_->setObjectName(QStringLiteral("HandoutButton"));
    showHandoutCaption();
    handoutButton_->setMenu(handouts_->menu());
    modelAction_ = new ModelAction(this, {[this] { return modelChoice(); },
                                          [this](const ModelDialog::Choice &choice) { setModelChoice(choice); },
                                          [this] { return session_.decimalSeparator(); }});
    handouts_->menu()->addSeparator();
    handouts_->menu()->addAction(modelAction_->action());
    placeHandoutButton();
    setTabOrder(ui->SpeedBox, handoutButton_);
}

void TForm1::showHandoutCaption()
{
    handoutButton_->setText(tr("Arquivo"));
    if (modelAction_)
        modelAction_->retranslate();
}

void TForm1::placeHandoutButton()
{
    const QRect chart = ui->Chart1->geometry();
    handoutButton_->setGeometry(QRect(QPoint(chart.right() + 1 - kHandoutButtonSize.width(), kHandoutButtonTop),
                                      kHandoutButtonSize));
}
