#include "Unit1.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "AnalysisRunner.h"
#include "Chart1Layout.h"
#include "DefaultInputs.h"
#include "EngineAnalysis.h"
#include "HydrographStyle.h"
#include "UserLocale.h"
#include "ui_Unit1.h"

namespace {

constexpr int kTimerIntervalMs = 10;
constexpr double kPixelsPerPoint = 96.0 / 72.0;  // the layout is drawn at 96 pixels per inch

QString systemDecimalSeparator()
{
    return QString::fromStdString(vadorim::userDecimalSeparator());
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      Timer1(new QTimer(this)),
      reports_(this),
      simulation_(chart_, *this, systemDecimalSeparator().toStdString()),
      separatorSource_(&systemDecimalSeparator),
      recorder_(simulation_, chart_, hydrograph_)
{
    ui->setupUi(this);

    // Fonts in pixels, so neither the controls nor their captions move on a
    // display of another density.
    QFont windowFont = font();
    windowFont.setPixelSize(int(std::lround(windowFont.pointSizeF() * kPixelsPerPoint)));
    setFont(windowFont);
    // Captions size themselves to their text.
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7,
                          ui->Label8, ui->Label9, ui->Label10})
        label->adjustSize();

    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The simulation reads the boxes at every tick; each keeps its text in UTF-8.
    for (int k = 0; k < kInputCount; ++k) {
        const auto input = static_cast<Input>(k);
        QLineEdit *box = inputBox(input);
        connect(box, &QLineEdit::textChanged, this,
                [this, k](const QString &text) { inputTexts_[std::size_t(k)] = text.toStdString(); });
        // The default texts in the user's own decimal notation ("0,5" or "0.5").
        box->setText(QString::fromStdString(vadorim::defaultInputText(input, simulation_.decimalSeparator())));
        inputTexts_[std::size_t(k)] = box->text().toStdString();
    }

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerIntervalMs);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    // Tab stops at the checked radio button of the pair.
    ui->RadioButton1->installEventFilter(this);
    ui->RadioButton2->installEventFilter(this);

    loadChart1(chart_);
    ui->Chart1->setChart(&chart_);
    setUpClassroom();
    ui->Button1->setFocus();

    FormCreate();
}

TForm1::~TForm1()
{
    // A computation still running is stopped before anything it reports to goes.
    delete analysis_;
    // The chart data dies before the child widgets do.
    ui->Chart1->setChart(nullptr);
    ui->HeadChart->setHydrograph(nullptr);
}

void TForm1::setUpClassroom()
{
    ui->HeadChart->setHydrograph(&hydrograph_);

    // "Velocidade": ticks per timer event, one item per speed offered.
    for (int speed : vadorim::TickBatch::kSpeeds)
        ui->SpeedBox->addItem(QString::number(speed) + QString::fromUtf8("×"), speed);
    ui->LabelSpeed->adjustSize();
    connect(ui->SpeedBox, &QComboBox::currentIndexChanged, this,
            [this] { batch_.setTicksPerEvent(ui->SpeedBox->currentData().toInt()); });

    // The analysis follows every change of an input text or of the mode.
    analysis_ = new vadorim::AnalysisRunner(&vadorim::analyseWithEngine, this);
    connect(analysis_, &vadorim::AnalysisRunner::computingChanged, this, [this](bool computing) {
        ui->EquilibriumBox->setComputing(computing);
        // The settled head drawn over the run belongs to the texts it was computed for.
        if (computing)
            hydrograph_.setEquilibrium(std::nullopt);
    });
    connect(analysis_, &vadorim::AnalysisRunner::reportReady, this, &TForm1::showAnalysis);
    connect(ui->EquilibriumBox, &EquilibriumPanel::spacingChosen, this,
            [this](const QString &spacing) { ui->Edit4->setText(spacing); });
    for (int k = 0; k < kInputCount; ++k)
        connect(inputBox(static_cast<Input>(k)), &QLineEdit::textChanged, this, &TForm1::inputsChanged);
    connect(ui->RadioButton2, &QRadioButton::toggled, this, &TForm1::inputsChanged);
    inputsChanged();
}

vadorim::AnalysisInputs TForm1::analysisInputs() const
{
    vadorim::AnalysisInputs inputs;
    inputs.texts = inputTexts_;
    inputs.rain = rainChecked();
    inputs.decimalSeparator = simulation_.decimalSeparator();
    return inputs;
}

void TForm1::inputsChanged()
{
    // Changes while the window is being built are taken up once it is.
    if (analysis_)
        analysis_->request(analysisInputs());
}

void TForm1::showAnalysis(const vadorim::AnalysisReport &report)
{
    ui->EquilibriumBox->showReport(report);
    const auto &found = report.equilibrium;
    if (found && found->hCheckDay) {
        const QString checkDay = QString::fromStdString(report.inputs.texts[std::size_t(Input::N)]).trimmed();
        hydrograph_.setEquilibrium(
            Hydrograph::Level{*found->hCheckDay, std::string(hydrograph::kEquilibriumPrefix) + checkDay.toStdString()});
    } else {
        hydrograph_.setEquilibrium(std::nullopt);
    }
}

QLineEdit *TForm1::inputBox(Input input) const
{
    switch (input) {
    case Input::L: return ui->Edit4;
    case Input::K: return ui->Edit5;
    case Input::R: return ui->Edit6;
    case Input::mi: return ui->Edit7;
    case Input::TR: return ui->Edit3;
    case Input::D: return ui->Edit8;
    case Input::P: return ui->Edit9;
    case Input::N: return ui->Edit10;
    }
    return ui->Edit4;
}

const std::string &TForm1::inputText(Input input) const
{
    return inputTexts_[std::size_t(input)];
}

bool TForm1::irrigationChecked() const
{
    return ui->RadioButton1->isChecked();
}

bool TForm1::rainChecked() const
{
    return ui->RadioButton2->isChecked();
}

void TForm1::checkIrrigation()
{
    ui->RadioButton1->setChecked(true);
}

void TForm1::setTimeText(std::string_view text)
{
    if (batching_)
        hold(heldTime_, text);
    else
        showOutput(ui->Edit2, text);
}

void TForm1::setCountText(std::string_view text)
{
    if (batching_)
        hold(heldCount_, text);
    else
        showOutput(ui->Edit1, text);
}

void TForm1::hold(HeldOutput &output, std::string_view text)
{
    output.held = true;
    output.text.assign(text);
}

void TForm1::showHeldOutputs()
{
    for (auto [held, box] : {std::pair{&heldTime_, ui->Edit2}, std::pair{&heldCount_, ui->Edit1}}) {
        if (held->held)
            showOutput(box, held->text);
        held->held = false;
    }
}

void TForm1::showOutput(QLineEdit *box, std::string_view text)
{
    box->setText(QString::fromUtf8(text));
    // A number wider than its box shows its first digits, not its last.
    box->setCursorPosition(0);
}

void TForm1::setIrrigationControlsVisible(bool visible)
{
    for (QWidget *control : std::initializer_list<QWidget *>{ui->Edit3, ui->Edit1, ui->Label6, ui->Label1})
        control->setVisible(visible);
}

void TForm1::setTimerEnabled(bool enabled)
{
    // Enabling a running timer leaves its period as it is.
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

std::optional<std::string> TForm1::run(void (vadorim::Simulation::*handler)())
{
    try {
        (simulation_.*handler)();
        return std::nullopt;
    } catch (const std::exception &failure) {
        std::string message = failure.what();
        // The boxes show where the run stands before the report does.
        showHeldOutputs();
        reports_.failed(message);
        return message;
    }
}

void TForm1::FormCreate()
{
    run(&vadorim::Simulation::FormCreate);
}

void TForm1::Button1Click()
{
    run(&vadorim::Simulation::Button1Click);
}

void TForm1::Button2Click()
{
    run(&vadorim::Simulation::Button2Click);
}

void TForm1::Button3Click()
{
    if (!run(&vadorim::Simulation::Button3Click))
        recorder_.newRun();
}

void TForm1::Timer1Timer()
{
    // The timer keeps running while a report is on screen; its events wait.
    if (reports_.showing())
        return;
    // The charts repaint once, after the batch: their repaints are queued.
    batching_ = true;
    batch_.run([this] { return tickOnce(); });
    batching_ = false;
    showHeldOutputs();
}

bool TForm1::tickOnce()
{
    recorder_.beforeTick();
    const std::optional<std::string> failure = run(&vadorim::Simulation::Timer1Timer);
    if (!failure) {
        reports_.succeeded();
        recorder_.afterTick();
    }
    emit tickFinished(!failure, failure ? QString::fromStdString(*failure) : QString());
    return !failure;
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Enter in an edit box, a radio button or the chart presses "Ligar"; a
    // focused button takes Enter itself and never lets it reach the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (enter && !held) {
        ui->Button1->click();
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

void TForm1::readLocale()
{
    simulation_.setDecimalSeparator(separatorSource_().toStdString());
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        readLocale();
        inputsChanged();
    }
    QWidget::changeEvent(event);
}

void TForm1::setVisible(bool visible)
{
    // Centred on the screen the first time it is shown.
    if (visible && !placed_ && isWindow()) {
        placed_ = true;
        if (const QScreen *where = screen()) {
            // The client area is centred: the frame is not known before the window is shown.
            QRect client = geometry();
            client.moveCenter(where->availableGeometry().center());
            setGeometry(client);
        }
    }
    QWidget::setVisible(visible);
}
