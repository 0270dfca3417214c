// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's handout menu: the scenario, chart and data actions on a compact
// button at the top right, above the chart's right edge, with their shortcuts
// working anywhere in the window. The button follows the chart's right edge
// when the window is resized and comes after "Velocidade" in the tab order.
#include <QMenu>

#include "AnalysisRunner.h"
#include "DesignCurveView.h"
#include "HandoutActions.h"
#include "MenuButton.h"
#include "RunDataTable.h"
#include "Unit1.h"
#include "ui_Unit1.h"

namespace {

// The button's size, on the row of "Ligar" and "Desligar".
constexpr QSize kHandoutButtonSize(81, 25);
constexpr int kHandoutButtonTop = 65;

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
        const std::optional<vadorim::AnalysisReport> &report = analysis_->report();
        const bool current = report && report->inputs == analysisInputs();
        vadorim::writeRunData(out, session_.hydrograph().heads(), current ? report->equilibrium : std::nullopt,
                              current ? report->spacing : std::nullopt);
    };
    vadorim::HandoutHooks hooks = vadorim::handoutHooksFor(
        boxes, ui->RadioButton1, ui->RadioButton2, charts, [this] { return session_.decimalSeparator(); }, writeData);
    // A scenario or an example loaded starts a new run from a flat water table,
    // as "Nova simulação" does, rather than carrying the old run on with other
    // inputs; the timer stays as it was.
    hooks.setScenario = [this, typeIn = std::move(hooks.setScenario)](const vadorim::Scenario &scenario) {
        typeIn(scenario);
        Button3Click();
    };
    handouts_ = new vadorim::HandoutActions(this, std::move(hooks));

    handoutButton_ = new MenuButton(this);
    handoutButton_->setObjectName(QStringLiteral("HandoutButton"));
    showHandoutCaption();
    handoutButton_->setMenu(handouts_->menu());
    placeHandoutButton();
    setTabOrder(ui->SpeedBox, handoutButton_);
}

void TForm1::showHandoutCaption()
{
    handoutButton_->setText(tr("Arquivo"));
}

void TForm1::placeHandoutButton()
{
    const QRect chart = ui->Chart1->geometry();
    handoutButton_->setGeometry(QRect(QPoint(chart.right() + 1 - kHandoutButtonSize.width(), kHandoutButtonTop),
                                      kHandoutButtonSize));
}
