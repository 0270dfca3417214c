// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include "window/AnalysisRunner.h"
#include "chart/Chart1Layout.h"
#include "window/ControlHelp.h"
#include "window/DaysButtons.h"
#include "model/DefaultInputs.h"
#include "session/DesignCurveRequest.h"
#include "model/InputTable.h"
#include "translations/Language.h"
#include "window/LanguageChoice.h"
#include "window/RequestRunner.h"
#include "session/TickBatch.h"
#include "userlocale/UserLocale.h"
#include "window/WindowPlacement.h"
#include "ui_Unit1.h"

#include <ctime>

namespace {

// The frame of an input box whose text does not read.
const char *const kFailingFrame = "QLineEdit { border: 1px solid rgb(220, 0, 0); }";
// The smallest client area: it fits a 1366 x 768 screen with a panel and a
// title bar, and a 1600 x 1000 screen at a display scale of 1.5.
constexpr QSize kMinimumClientSize(960, 600);
// The least height the head over time keeps in a window smaller than the
// default: about 180 pixels for its title row, its legend, its axes and a line
// one can follow, as on a 1366 x 768 laptop or a 1600 x 1000 screen at a
// display scale of 1.5. Below that the cross-section gives up the height.
constexpr int kHeadChartFloor = 180;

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

// A steady clock's reading, as the session takes its times.
vadorim::ReportPolicy::Time steadyNow()
{
    return std::chrono::duration_cast<vadorim::ReportPolicy::Time>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      session_(*this, systemDecimalSeparator().toStdString()),
      Timer1(new QTimer(this)),
      typingPause_(new QTimer(this)),
      reports_(this, session_.reports()),
      separatorSource_(&systemDecimalSeparator)
{
    ui->setupUi(this);
    setUpHandouts();
    applyControlHelp(*this);
    setUpLayout();
    setUpInputs();
    setUpTypingHold();
    setUpTimerAndButtons();
    setUpLanguageBox();
    setUpChart();
    setUpClassroom();
    setUpComparison();
    setUpDesignCurve();
    ui->Button1->setFocus();

    FormCreate();
}

void TForm1::setUpLayout()
{
    // The chart takes what the window gains or loses in width; the strip below
    // it, with the head over time and the equilibrium panel, shares the change
    // in height with it, each down to its floor.
    setMinimumSize(kMinimumClientSize);
    const QRect chartAtDefault = ui->Chart1->geometry();
    column_.addCell(chartAtDefault, 1, ui->Chart1);
    const QRect stripAtDefault(chartAtDefault.left(), chartAtDefault.bottom() + 1, chartAtDefault.width(),
                               kDefaultClientSize.height() - chartAtDefault.bottom() - 1);
    stripCell_ = column_.addCell(stripAtDefault, 1);
    headChartAtDefault_ = ui->HeadChart->geometry();
    panelAtDefault_ = ui->EquilibriumBox->geometry();
    // The strip's floor leaves the head over time its own, with the strip's margins around it.
    column_.setFloor(stripCell_, kHeadChartFloor + stripAtDefault.height() - headChartAtDefault_.height());

    fitCaptions();

    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TForm1::setUpInputs()
{
    // The session keeps each box's text in UTF-8, as the simulation reads it.
    for (int k = 0; k < kInputCount; ++k) {
        const auto input = static_cast<Input>(k);
        QLineEdit *box = inputBox(input);
        inputHelp_[std::size_t(k)] = box->toolTip();
        connect(box, &QLineEdit::textChanged, this, [this, input](const QString &text) {
            session_.setInputText(input, text.toStdString());
            showWhetherInputReads(input);
        });
        connect(box, &QLineEdit::textEdited, this, [this, box] { typedInto(box); });
        // The default texts in the user's own decimal notation ("0,5" or "0.5").
        box->setText(QString::fromStdString(vadorim::defaultInputText(input, session_.decimalSeparator())));
        session_.setInputText(input, box->text().toStdString());
    }
    // The mode as the two buttons stand, taken at each toggle of either, so
    // that anything connected after this (the analysis) reads the new mode.
    for (QRadioButton *mode : {ui->RadioButton1, ui->RadioButton2}) {
        connect(mode, &QRadioButton::toggled, this, [this] {
            session_.setModeChecked(ui->RadioButton1->isChecked(), ui->RadioButton2->isChecked());
        });
    }
    session_.setModeChecked(ui->RadioButton1->isChecked(), ui->RadioButton2->isChecked());
}

void TForm1::setUpTypingHold()
{
    // A failure of the run waits while the user types into the inputs, so its
    // report never takes a keystroke; it comes when the typing pauses, when
    // the focus leaves the inputs or when Enter is pressed. Moving from one
    // box to another keeps it waiting: the next keystrokes go to the new box.
    typingPause_->setObjectName(QStringLiteral("TypingPause"));
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(int(vadorim::ReportPolicy::kTypingPause.count()));
    typingPause_->setTimerType(Qt::PreciseTimer);
    connect(typingPause_, &QTimer::timeout, this, &TForm1::typingPaused);
    // The focus may leave the inputs in the middle of a tick (a box hidden in
    // rain mode); the report then comes once the tick is over.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (session_.reports().held() && isInputBox(old) && !isInputBox(now)) {
            typingPause_->stop();
            QMetaObject::invokeMethod(this, &TForm1::endTyping, Qt::QueuedConnection);
        }
    });
}

void TForm1::setUpTimerAndButtons()
{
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

void TForm1::setUpLanguageBox()
{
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
}

void TForm1::setUpChart()
{
    ui->Chart1->setChart(&session_.chart());
    ui->HeadChart->setHydrograph(&session_.hydrograph());
    // "Últimos ciclos" and "Ver tudo" at the right end of the head over time's
    // title row; its left end is left free.
    daysButtons_ = new DaysButtons;
    ui->HeadChart->putInTitleRow(daysButtons_, Qt::AlignRight);
    connect(daysButtons_, &DaysButtons::lastCyclesClicked, this, [this] { session_.hydrograph().showLastCycles(); });
    connect(daysButtons_, &DaysButtons::wholeRunClicked, this, [this] { session_.hydrograph().showWholeRun(); });
}

TForm1::~TForm1()
{
    // A computation still running is stopped before anything it reports to goes.
    curves_.reset();
    delete analysis_;
    // The chart data dies before the child widgets do.
    ui->Chart1->setChart(nullptr);
    ui->HeadChart->setHydrograph(nullptr);
    // Closing the window moves the focus once more, after this part of it is gone.
    disconnect(focusWatch_);
}

QLineEdit *TForm1::inputBox(Input input) const
{
    // The box the inputs' table names for it.
    const std::string_view box = vadorim::inputInfo(input).box;
    return findChild<QLineEdit *>(QLatin1String(box.data(), static_cast<qsizetype>(box.size())));
}

bool TForm1::isInputBox(const QWidget *widget) const
{
    for (int k = 0; k < kInputCount; ++k) {
        if (widget && widget == inputBox(static_cast<Input>(k)))
            return true;
    }
    return false;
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

void TForm1::showOutput(QLineEdit *box, std::string_view text)
{
    box->setText(QString::fromUtf8(text));
    // A number wider than its box shows its first digits, not its last.
    box->setCursorPosition(0);
}

void TForm1::showReport(const std::string &message)
{
    reports_.present(message);
}

void TForm1::tickDone(bool succeeded, const std::string &failure)
{
    emit tickFinished(succeeded, succeeded ? QString() : QString::fromStdString(failure));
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
    ui->EquilibriumBox->showReference(referenceLine());
    showCurveButtonWords();
    if (designCurveShown()) {
        showCurve();
        showCurveMarks();
    }
}

void TForm1::showWhetherInputReads(Input input)
{
    // The box is read exactly as the tick will read it; a text that reads may
    // still hold the value the run failed on.
    const std::optional<std::string> error = session_.readFailure(input);
    QString failure = error ? FailureReports::reportText(*error) : QString();
    if (failure.isEmpty() && failingInput_ && failingInput_->first == input)
        failure = FailureReports::reportText(failingInput_->second);
    QString &shown = readFailures_[std::size_t(input)];
    QLineEdit *box = inputBox(input);
    const bool framed = !box->styleSheet().isEmpty();
    if (failure == shown && framed == !failure.isEmpty())
        return;
    if (framed == failure.isEmpty())
        box->setStyleSheet(failure.isEmpty() ? QString() : QString::fromLatin1(kFailingFrame));
    // The message first, the box's own help under it.
    const QString &help = inputHelp_[std::size_t(input)];
    box->setToolTip(failure.isEmpty() ? help : failure + QLatin1Char('\n') + help);
    shown = failure;
}

void TForm1::showFailingInput(std::optional<Input> input, const std::string &message)
{
    const std::optional<Input> before = failingInput_ ? std::optional(failingInput_->first) : std::nullopt;
    failingInput_.reset();
    if (input)
        failingInput_.emplace(*input, message);
    if (before)
        showWhetherInputReads(*before);
    if (input)
        showWhetherInputReads(*input);
}

void TForm1::typedInto(QLineEdit *box)
{
    if (!box->hasFocus())
        return;
    session_.typed(steadyNow());
    typingPause_->start();
}

void TForm1::typingPaused()
{
    // The timer was set for the end of the pause; a clock read a hair early
    // still counts as the pause being over.
    const auto endsAt = session_.reports().holdEndsAt();
    session_.timePassed(endsAt ? std::max(*endsAt, steadyNow()) : steadyNow());
}

void TForm1::endTyping()
{
    typingPause_->stop();
    session_.endTyping();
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
    showReachedSpeed();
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
    session_.setDecimalSeparator(separatorSource_().toStdString());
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
    setGeometry(placeWindow(size(), minimumSize(), margins,
                            deviceFitted(where->availableGeometry(), where->devicePixelRatio())));
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    column_.place(event->size());
    placeStrip(event->size());
    placeHandoutButton();
    QWidget::resizeEvent(event);
}
