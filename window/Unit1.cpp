// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Unit1.h"

#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <ctime>

#include "plot/DesignCurveView.h"
#include "session/EngineAnalysis.h"
#include "session/HandoutText.h"
#include "session/TickBatch.h"
#include "translations/Wording.h"
#include "userlocale/UserLocale.h"
#include "window/AnalysisRunner.h"
#include "window/ControlHelp.h"
#include "window/FileMenu.h"
#include "window/InputBoxes.h"
#include "window/LanguageChoice.h"
#include "window/MenuButton.h"
#include "window/SpeedBox.h"
#include "window/WindowPlacement.h"
#include "ui_Unit1.h"
#include "window/SteadyClock.h"

namespace {

QString systemDecimalSeparator()
{
    return QString::fromStdString(vadorim::userDecimalSeparator());
}

// The processor time this thread has used: what a batch of ticks spends.
std::chrono::microseconds threadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::duration_cast<std::chrono::microseconds>(
                                                  std::chrono::nanoseconds(now.tv_nsec));
}

void showOutput(QLineEdit *box, std::string_view text)
{
    box->setText(QString::fromUtf8(text));
    // A number wider than its box shows its first digits, not its last.
    box->setCursorPosition(0);
}

// The inputs of the run kept for comparison, in the language in use.
QString referenceLine(const vadorim::RunSession &session)
{
    const auto &reference = session.reference();
    if (!reference)
        return {};
    return QString::fromStdString(vadorim::referenceLine(reference->texts, reference->rain, vadorim::translatorInUse()));
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      session_(*this, systemDecimalSeparator().toStdString()),
      Timer1(new QTimer(this)),
      reports_(this, session_.reports()),
      separatorSource_(&systemDecimalSeparator)
{
    ui->setupUi(this);
    analysis_ = new vadorim::AnalysisRunner(&vadorim::analyseWithEngine, this);
    setUpFileMenu();
    applyControlHelp(*this);
    inputs_ = std::make_unique<InputBoxes>(*this, session_);
    setUpModeAndButtons();
    vadorim::setUpLanguageBox(*ui->LanguageBox);
    ui->Chart1->setChart(&session_.chart());
    ui->Hydrograph->setHydrograph(&session_.hydrograph());
    speed_ = std::make_unique<SpeedBox>(*ui->SpeedBox, session_);
    setUpAnalysis();
    setUpComparison();
    strip_ = std::make_unique<ChartStrip>(*ui->Hydrograph, session_, *analysis_, shownAnalysis_,
                                          [this] { return analysisInputs(); });
    placement_ = std::make_unique<ControlPlacement>(*this, *ui, *fileButton_, strip_->curveView());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    ui->Button1->setFocus();

    FormCreate();
}

TForm1::~TForm1()
{
    // A computation still running is stopped before anything it reports to goes.
    strip_.reset();
    delete analysis_;
    // The chart data dies before the child widgets do.
    ui->Chart1->setChart(nullptr);
    ui->Hydrograph->setHydrograph(nullptr);
    // Closing the window moves the focus once more, after the boxes' part of it is gone.
    inputs_.reset();
}

void TForm1::setUpFileMenu()
{
    // Saved and printed top to bottom: the cross-section, then the chart on
    // show in the strip under it.
    auto charts = [this] {
        std::vector<QCustomPlot *> shown{ui->Chart1};
        if (QCustomPlot *chart = strip_->shownChart())
            shown.push_back(chart);
        return shown;
    };
    vadorim::FileMenuHooks hooks = vadorim::fileMenuHooksFor(
        {session_, *analysis_, [this] { return analysisInputs(); }, charts}, InputBoxes::of(*this), ui->RadioButton1,
        ui->RadioButton2);
    // A scenario or an example loaded starts a new run from a flat water table,
    // as "Nova simulação" does, rather than carrying the old run on with other
    // inputs; the timer stays as it was.
    hooks.setScenario = [this, typeIn = std::move(hooks.setScenario)](const vadorim::Scenario &scenario) {
        session_.simulation().setConventions(scenario.conventions);
        typeIn(scenario);
        Button3Click();
        inputsChanged();
    };
    fileMenu_ = new vadorim::FileMenu(this, std::move(hooks));

    fileButton_ = new MenuButton(this);
    fileButton_->setObjectName(QStringLiteral("FileButton"));
    fileButton_->setText(tr("Arquivo"));
    fileButton_->setMenu(fileMenu_->menu());
    modelAction_ = new ModelAction(this, {[this] { return modelChoice(); },
                                          [this](const ModelDialog::Choice &choice) { setModelChoice(choice); },
                                          [this] { return session_.decimalSeparator(); }});
    fileMenu_->menu()->addSeparator();
    fileMenu_->menu()->addAction(modelAction_->action());
    fieldAction_ = new QAction(this);
    fieldAction_->setObjectName(QStringLiteral("FieldAction"));
    fieldAction_->setCheckable(true);
    fieldAction_->setText(tr("Mostrar o &campo no gráfico"));
    connect(fieldAction_, &QAction::toggled, ui->Chart1, &ChartView::setFieldShown);
    fileMenu_->menu()->addAction(fieldAction_);
    setTabOrder(ui->SpeedBox, fileButton_);
}

void TForm1::setUpModeAndButtons()
{
    // The mode as the two buttons stand, taken at each toggle of either, so
    // that anything connected after this (the analysis) reads the new mode.
    for (QRadioButton *mode : {ui->RadioButton1, ui->RadioButton2}) {
        connect(mode, &QRadioButton::toggled, this, [this] {
            session_.setModeChecked(ui->RadioButton1->isChecked(), ui->RadioButton2->isChecked());
        });
    }
    session_.setModeChecked(ui->RadioButton1->isChecked(), ui->RadioButton2->isChecked());

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(vadorim::TickBatch::kTimerIntervalMs);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    // Tab stops at the checked radio button of the pair.
    ui->RadioButton1->installEventFilter(this);
    ui->RadioButton2->installEventFilter(this);
}

void TForm1::setUpAnalysis()
{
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
    connect(analysis_, &vadorim::AnalysisRunner::reportReady, this, [this](const vadorim::AnalysisReport &report) {
        ui->EquilibriumBox->showReport(report);
        shownAnalysis_ = report;
        showEquilibriumLevel();
    });
    // "Usar" types the spacing into L and starts a new run with it, as
    // "Nova simulação" does; the timer stays as it was.
    connect(ui->EquilibriumBox, &EquilibriumPanel::spacingChosen, this, [this](const QString &spacing) {
        ui->Edit4->setText(spacing);
        Button3Click();
    });
    // The analysis follows every change of an input text or of the mode.
    for (int k = 0; k < kInputCount; ++k)
        connect(inputs_->box(static_cast<Input>(k)), &QLineEdit::textChanged, this, &TForm1::inputsChanged);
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
    analysis_->request(analysisInputs());
    // The curve's strip is taken up once the window is built.
    if (strip_)
        strip_->askForCurve();
}

void TForm1::showEquilibriumLevel()
{
    session_.hydrograph().setEquilibrium(
        shownAnalysis_ ? vadorim::equilibriumLevel(*shownAnalysis_, vadorim::translatorInUse()) : std::nullopt);
}

void TForm1::setUpComparison()
{
    // "Comparar" keeps the run as the reference, the session keeps the run
    // each new one ends while comparing, and "Limpar" drops it. The kept run's
    // curves are drawn faded in both charts and its inputs listed under the panel.
    connect(ui->EquilibriumBox, &EquilibriumPanel::compareRequested, this, [this] { session_.keepReference(); });
    connect(ui->EquilibriumBox, &EquilibriumPanel::referenceClearRequested, this,
            [this] { session_.clearReference(); });
    showCompareEnabled();
}

void TForm1::showCompareEnabled()
{
    ui->EquilibriumBox->setCompareEnabled(!session_.hydrograph().heads().empty());
}

void TForm1::showReference()
{
    const auto &reference = session_.reference();
    ui->Chart1->setReference(reference ? std::optional<ReferenceCurves>(reference->curves) : std::nullopt);
    ui->EquilibriumBox->showReference(referenceLine(session_));
}

void TForm1::showTime(std::string_view text)
{
    showOutput(ui->Edit2, text);
}

void TForm1::showCount(std::string_view text)
{
    showOutput(ui->Edit1, text);
}

void TForm1::showIrrigationChecked()
{
    ui->RadioButton1->setChecked(true);
}

void TForm1::showReport(const std::string &message)
{
    reports_.present(message);
}

void TForm1::tickDone(bool succeeded, const std::string &failure)
{
    emit tickFinished(succeeded, succeeded ? QString() : QString::fromStdString(failure));
}

void TForm1::showFailingInput(std::optional<Input> input, const std::string &message)
{
    inputs_->showFailingInput(input, message);
}

void TForm1::showIrrigationControls(bool visible)
{
    for (QWidget *control : std::initializer_list<QWidget *>{ui->Edit3, ui->Edit1, ui->Label6, ui->Label1})
        control->setVisible(visible);
}

void TForm1::setTimerRunning(bool running)
{
    // Enabling a running timer leaves its period as it is.
    if (!running)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::FormCreate()
{
    session_.formCreate();
}

void TForm1::Button1Click()
{
    session_.ligar();
}

void TForm1::Button2Click()
{
    session_.desligar();
}

void TForm1::Button3Click()
{
    session_.novaSimulacao();
    showCompareEnabled();
}

void TForm1::Timer1Timer()
{
    // The charts repaint once, after the batch: their repaints are queued. A
    // batch stops once it has used most of the timer's period, so the window
    // keeps answering the user however long a tick takes.
    session_.timerEvent(batchBudget_ ? &threadCpuTime : vadorim::RunSession::CpuClock(),
                        batchBudget_.value_or(std::chrono::microseconds::max()), steadyNow());
    speed_->showReachedSpeed();
    showCompareEnabled();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Enter in an edit box, a radio button or the chart presses "Ligar"; a
    // focused button takes Enter itself and never lets it reach the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (enter && !held) {
        ui->Button1->click();
        inputs_->endTyping();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        QRadioButton *other = watched == ui->RadioButton1 ? ui->RadioButton2 : ui->RadioButton1;
        auto *radio = qobject_cast<QRadioButton *>(watched);
        if (radio && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !radio->isChecked() &&
            other->isChecked()) {
            other->setFocus(reason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::retranslate()
{
    // Only words change: the inputs, the outputs, the run and the chart data
    // stay as they are (the .ui marks the boxes' texts as not translated).
    ui->retranslateUi(this);
    placement_->fitCaptions();
    applyControlHelp(*this);
    inputs_->retranslate();
    vadorim::showLanguageInUse(*ui->LanguageBox);
    showEquilibriumLevel();
    fileButton_->setText(tr("Arquivo"));
    modelAction_->retranslate();
    fieldAction_->setText(tr("Mostrar o &campo no gráfico"));
    ui->EquilibriumBox->showReference(referenceLine(session_));
    strip_->retranslate();
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        session_.setDecimalSeparator(separatorSource_().toStdString());
        inputs_->showWhetherAllRead();
        inputsChanged();
    }
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The frame the window manager puts around the window is known only once
    // the window is up: at its first activation it is placed again if its
    // title bar or its bottom edge stick out of the screen's free area.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !framePlaced_ && isWindow()) {
        framePlaced_ = true;
        if (const QScreen *where = screen(); where && !where->availableGeometry().contains(frameGeometry()))
            placeOnScreen(*this);
    }
    QWidget::changeEvent(event);
}

void TForm1::setVisible(bool visible)
{
    // Centred on the screen the first time it is shown, made smaller and kept
    // inside the screen's free area when it does not fit there.
    if (visible && !placed_ && isWindow()) {
        placed_ = true;
        placeOnScreen(*this);
    }
    QWidget::setVisible(visible);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    placement_->place(event->size());
    QWidget::resizeEvent(event);
}
