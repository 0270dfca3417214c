// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include "AnalysisRunner.h"
#include "Chart1Layout.h"
#include "ControlHelp.h"
#include "DefaultInputs.h"
#include "Language.h"
#include "LanguageChoice.h"
#include "TickSteps.h"
#include "UserLocale.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

namespace {

constexpr int kTimerIntervalMs = 10;
// How long the user's typing pauses before a failure of the run is reported.
constexpr int kTypingPauseMs = 1500;
// The frame of an input box whose text does not read.
const char *const kFailingFrame = "QLineEdit { border: 1px solid rgb(220, 0, 0); }";
// The smallest client area: it fits a 1366 x 768 screen with a panel and a
// title bar, and a 1600 x 1000 screen at a display scale of 1.5.
constexpr QSize kMinimumClientSize(960, 600);

QString systemDecimalSeparator()
{
    return QString::fromStdString(vadorim::userDecimalSeparator());
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      Timer1(new QTimer(this)),
      typingPause_(new QTimer(this)),
      reports_(this),
      simulation_(chart_, *this, systemDecimalSeparator().toStdString()),
      separatorSource_(&systemDecimalSeparator),
      recorder_(simulation_, chart_, hydrograph_)
{
    ui->setupUi(this);
    setUpHandouts();
    applyControlHelp(*this);

    // The chart takes what the window gains or loses in width; the strip below
    // it, with the head over time and the equilibrium panel, shares the change
    // in height with it.
    setMinimumSize(kMinimumClientSize);
    const QRect chartAtDefault = ui->Chart1->geometry();
    column_.addCell(chartAtDefault, 1, ui->Chart1);
    stripCell_ = column_.addCell(QRect(chartAtDefault.left(), chartAtDefault.bottom() + 1, chartAtDefault.width(),
                                       kDefaultClientSize.height() - chartAtDefault.bottom() - 1),
                                 1);
    headChartAtDefault_ = ui->HeadChart->geometry();
    panelAtDefault_ = ui->EquilibriumBox->geometry();

    fitCaptions();

    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The simulation reads the boxes at every tick; each keeps its text in UTF-8.
    for (int k = 0; k < kInputCount; ++k) {
        const auto input = static_cast<Input>(k);
        QLineEdit *box = inputBox(input);
        inputHelp_[std::size_t(k)] = box->toolTip();
        connect(box, &QLineEdit::textChanged, this, [this, input](const QString &text) {
            inputTexts_[std::size_t(input)] = text.toStdString();
            showWhetherInputReads(input);
        });
        connect(box, &QLineEdit::textEdited, this, [this, box] { typedInto(box); });
        // The default texts in the user's own decimal notation ("0,5" or "0.5").
        box->setText(QString::fromStdString(vadorim::defaultInputText(input, simulation_.decimalSeparator())));
        inputTexts_[std::size_t(k)] = box->text().toStdString();
    }

    // A failure of the run waits while the user types into an input, so its
    // report never takes a keystroke; it comes when the typing pauses, when
    // the focus leaves the box or when Enter is pressed.
    typingPause_->setObjectName(QStringLiteral("TypingPause"));
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(kTypingPauseMs);
    typingPause_->setTimerType(Qt::PreciseTimer);
    connect(typingPause_, &QTimer::timeout, this, &TForm1::endTyping);
    // The focus may leave the box in the middle of a tick (a box hidden in rain
    // mode); the report then comes once the tick is over.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (old && old == typingBox_) {
            typingPause_->stop();
            typingBox_ = nullptr;
            QMetaObject::invokeMethod(this, &TForm1::endTyping, Qt::QueuedConnection);
        }
    });
    reports_.setHold([this] { return typingPause_->isActive() && typingBox_ && typingBox_->hasFocus(); });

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

    // Each language named in its own words; picking one switches the whole
    // window at once and is remembered for the next start.
    ui->LanguageBox->addItem(QStringLiteral("Português"), languageCode(vadorim::Language::Portuguese));
    ui->LanguageBox->addItem(QStringLiteral("English"), languageCode(vadorim::Language::English));
    showLanguage();
    connect(ui->LanguageBox, &QComboBox::activated, this, [this](int index) {
        const auto language = vadorim::languageFromCode(ui->LanguageBox->itemData(index).toString().toStdString());
        if (!language || *language == vadorim::currentLanguage())
            return;
        vadorim::useLanguage(*language);
        vadorim::rememberLanguage(*language);
    });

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
    // Closing the window moves the focus once more, after this part of it is gone.
    disconnect(focusWatch_);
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

void TForm1::fitCaptions()
{
    // Captions size themselves to their text.
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7,
                          ui->Label8, ui->Label9, ui->Label10, ui->LabelSpeed, ui->LabelLanguage})
        label->adjustSize();
}

void TForm1::showLanguage()
{
    const int index = ui->LanguageBox->findData(languageCode(vadorim::currentLanguage()));
    if (index >= 0)
        ui->LanguageBox->setCurrentIndex(index);
}

void TForm1::retranslate()
{
    // Only words change: the inputs, the outputs, the run and the chart data
    // stay as they are (the .ui marks the boxes' texts as not translated).
    ui->retranslateUi(this);
    fitCaptions();
    applyControlHelp(*this);
    for (int k = 0; k < kInputCount; ++k) {
        const auto input = static_cast<Input>(k);
        inputHelp_[std::size_t(k)] = inputBox(input)->toolTip();
        readFailures_[std::size_t(k)].clear();
        showWhetherInputReads(input);
    }
    showLanguage();
    showEquilibriumLevel();
    showHandoutCaption();
}

void TForm1::showWhetherInputReads(Input input)
{
    // The box is read exactly as the tick will read it.
    QString failure;
    try {
        vadorim::readInputText(inputTexts_[std::size_t(input)], simulation_.decimalSeparator());
    } catch (const std::exception &error) {
        failure = FailureReports::reportText(error.what());
    }
    QString &shown = readFailures_[std::size_t(input)];
    QLineEdit *box = inputBox(input);
    const bool framed = !box->styleSheet().isEmpty();
    if (failure == shown && framed == !failure.isEmpty())
        return;
    if (framed == failure.isEmpty())
        box->setStyleSheet(failure.isEmpty() ? QString() : QString::fromLatin1(kFailingFrame));
    box->setToolTip(failure.isEmpty() ? inputHelp_[std::size_t(input)] : failure);
    shown = failure;
}

void TForm1::typedInto(QLineEdit *box)
{
    if (!box->hasFocus())
        return;
    typingBox_ = box;
    typingPause_->start();
}

void TForm1::endTyping()
{
    typingPause_->stop();
    typingBox_ = nullptr;
    reports_.release();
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
        endTyping();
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
    for (int k = 0; k < kInputCount; ++k)
        showWhetherInputReads(static_cast<Input>(k));
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        readLocale();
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
            place();
    }
    QWidget::changeEvent(event);
}

void TForm1::setVisible(bool visible)
{
    // Centred on the screen the first time it is shown, made smaller and kept
    // inside the screen's free area when it does not fit there.
    if (visible && !placed_ && isWindow()) {
        placed_ = true;
        place();
    }
    QWidget::setVisible(visible);
}

void TForm1::place()
{
    const QScreen *where = screen();
    if (!where)
        return;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    setGeometry(placeWindow(size(), minimumSize(), margins, where->availableGeometry()));
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    column_.place(event->size());
    placeStrip(event->size());
    placeHandoutButton();
    QWidget::resizeEvent(event);
}
