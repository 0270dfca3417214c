// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's classroom additions: the head over time fed tick by tick, the
// "Equilíbrio dinâmico" panel kept up to date by the analysis off the window's
// thread, "Velocidade", and the strip under the chart where the two stand (the
// design curve, when shown, over the head over time).
#include <QComboBox>
#include <QFontMetrics>

#include "window/AnalysisRunner.h"
#include "plot/DesignCurveView.h"
#include "session/EngineAnalysis.h"
#include "session/HandoutText.h"
#include "session/TickBatch.h"
#include "translations/Wording.h"
#include "window/Unit1.h"
#include "ui_Unit1.h"

void TForm1::setUpClassroom()
{
    // "Velocidade": ticks per timer event, one item per speed offered.
    for (int speed : vadorim::TickBatch::kSpeeds)
        ui->SpeedBox->addItem(speedText(speed), speed);
    connect(ui->SpeedBox, &QComboBox::currentIndexChanged, this, [this] {
        session_.batch().setTicksPerEvent(ui->SpeedBox->currentData().toInt());
        session_.resetReachedSpeed();
        showReachedSpeed();
    });

    // The analysis follows every change of an input text or of the mode.
    analysis_ = new vadorim::AnalysisRunner(&vadorim::analyseWithEngine, this);
    // The panel's greying and the settled head drawn over the run both follow
    // the runner: while it computes, neither shows an answer for other texts;
    // once it is up to date (a new answer, or the texts changed back to the
    // answer on show), both show its answer.
    connect(analysis_, &vadorim::AnalysisRunner::computingChanged, this, [this](bool computing) {
        ui->EquilibriumBox->setComputing(computing);
        if (computing) {
            shownAnalysis_.reset();
            session_.hydrograph().setEquilibrium(std::nullopt);
        } else if (analysis_->report()) {
            shownAnalysis_ = *analysis_->report();
            showEquilibriumLevel();
        }
    });
    connect(analysis_, &vadorim::AnalysisRunner::reportReady, this, &TForm1::showAnalysis);
    // "Usar" types the spacing into L and starts a new run with it, as
    // "Nova simulação" does; the timer stays as it was.
    connect(ui->EquilibriumBox, &EquilibriumPanel::spacingChosen, this, [this](const QString &spacing) {
        ui->Edit4->setText(spacing);
        Button3Click();
    });
    for (int k = 0; k < kInputCount; ++k)
        connect(inputBox(static_cast<Input>(k)), &QLineEdit::textChanged, this, &TForm1::inputsChanged);
    connect(ui->RadioButton2, &QRadioButton::toggled, this, &TForm1::inputsChanged);
    inputsChanged();
}

vadorim::AnalysisInputs TForm1::analysisInputs() const
{
    vadorim::AnalysisInputs inputs;
    inputs.texts = session_.inputTexts();
    inputs.rain = rainChecked();
    inputs.decimalSeparator = session_.decimalSeparator();
    inputs.conventions = session_.simulation().conventions();
    inputs.withSteadyState = withSteadyState_;
    return inputs;
}

ModelDialog::Choice TForm1::modelChoice() const
{
    return {session_.simulation().conventions(), withSteadyState_};
}

void TForm1::setModelChoice(const ModelDialog::Choice &choice)
{
    session_.simulation().setConventions(choice.conventions);
    withSteadyState_ = choice.withSteadyState;
    inputsChanged();
}

void TForm1::inputsChanged()
{
    // Changes while the window is being built are taken up once it is.
    if (analysis_)
        analysis_->request(analysisInputs());
    askForCurve();
}

void TForm1::showAnalysis(const vadorim::AnalysisReport &report)
{
    ui->EquilibriumBox->showReport(report);
    shownAnalysis_ = report;
    showEquilibriumLevel();
}

void TForm1::showEquilibriumLevel()
{
    session_.hydrograph().setEquilibrium(
        shownAnalysis_ ? vadorim::equilibriumLevel(*shownAnalysis_, vadorim::translatorInUse()) : std::nullopt);
}

QString TForm1::speedText(int speed, int reached)
{
    return QString::fromStdString(vadorim::TickBatch::speedText(speed, reached));
}

void TForm1::showReachedSpeed()
{
    // "100× (37×)" while the run falls short of the speed asked for.
    const int reached = session_.fallsShort() ? std::max(session_.reachedSpeed(), 0) : 0;
    if (reached == speedShown_)
        return;
    const int index = ui->SpeedBox->currentIndex();
    for (int k = 0; k < ui->SpeedBox->count(); ++k) {
        const int speed = ui->SpeedBox->itemData(k).toInt();
        ui->SpeedBox->setItemText(k, speedText(speed, k == index ? reached : 0));
    }
    speedShown_ = reached;
    // The box widens by what the longer text needs, and is back to its laid-out
    // width once the speed is reached again.
    if (speedBoxWidth_ == 0)
        speedBoxWidth_ = ui->SpeedBox->width();
    const QFontMetrics metrics = ui->SpeedBox->fontMetrics();
    const int extra = metrics.horizontalAdvance(ui->SpeedBox->currentText()) -
                      metrics.horizontalAdvance(speedText(ui->SpeedBox->currentData().toInt()));
    ui->SpeedBox->resize(speedBoxWidth_ + std::max(0, extra), ui->SpeedBox->height());
}

void TForm1::placeStrip(QSize size)
{
    // The margins of the default layout are kept: the head over time takes
    // the change in width, the panel stays as wide as laid out at the right
    // and no taller, both at the top of the strip.
    const QRect strip = column_.cellRect(stripCell_, size);
    const QRect stripAtDefault = column_.cellRect(stripCell_, kDefaultClientSize);
    const int top = strip.top() + headChartAtDefault_.top() - stripAtDefault.top();
    const int bottom = strip.bottom() - (stripAtDefault.bottom() - headChartAtDefault_.bottom());
    const int height = std::max(0, bottom - top + 1);
    const int panelRight = strip.right() - (stripAtDefault.right() - panelAtDefault_.right());
    const QRect panel(panelRight - panelAtDefault_.width() + 1, top, panelAtDefault_.width(),
                      std::min(height, panelAtDefault_.height()));
    const int gap = panelAtDefault_.left() - headChartAtDefault_.right() - 1;
    const int headLeft = strip.left() + headChartAtDefault_.left() - stripAtDefault.left();
    ui->EquilibriumBox->setGeometry(panel);
    ui->HeadChart->setGeometry(headLeft, top, std::max(0, panel.left() - gap - headLeft), height);
    // The design curve covers the head over time exactly.
    if (curveView_)
        curveView_->setGeometry(ui->HeadChart->rect());
}
