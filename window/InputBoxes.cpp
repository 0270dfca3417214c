// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/InputBoxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "model/DefaultInputs.h"
#include "model/InputTable.h"
#include "session/RunSession.h"
#include "window/FailureReports.h"
#include "window/SteadyClock.h"

namespace {

// The frame of an input box whose text does not read.
const char *const kFailingFrame = "QLineEdit { border: 1px solid rgb(220, 0, 0); }";

}  // namespace

InputBoxes::InputBoxes(QWidget &window, vadorim::RunSession &session)
    : session_(session), boxes_(of(window)), typingPause_(new QTimer(this))
{
    // The session keeps each box's text in UTF-8, as the simulation reads it.
    for (int k = 0; k < kCount; ++k) {
        const auto input = static_cast<Input>(k);
        QLineEdit *edit = box(input);
        inputHelp_[std::size_t(k)] = edit->toolTip();
        connect(edit, &QLineEdit::textChanged, this, [this, input](const QString &text) {
            session_.setInputText(input, text.toStdString());
            showWhetherInputReads(input);
        });
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { typedInto(edit); });
        edit->setText(QString::fromStdString(vadorim::defaultInputText(input, session_.decimalSeparator())));
        session_.setInputText(input, edit->text().toStdString());
    }

    // Moving from one box to another keeps a report waiting: the next
    // keystrokes go to the new box.
    typingPause_->setObjectName(QStringLiteral("TypingPause"));
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(int(vadorim::ReportPolicy::kTypingPause.count()));
    typingPause_->setTimerType(Qt::PreciseTimer);
    connect(typingPause_, &QTimer::timeout, this, &InputBoxes::typingPaused);
    // The focus may leave the boxes in the middle of a tick (a box hidden in
    // rain mode); the report then comes once the tick is over.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (session_.reports().held() && isInputBox(old) && !isInputBox(now)) {
            typingPause_->stop();
            QMetaObject::invokeMethod(this, &InputBoxes::endTyping, Qt::QueuedConnection);
        }
    });
}

InputBoxes::Boxes InputBoxes::of(const QWidget &window)
{
    Boxes boxes{};
    for (int k = 0; k < kCount; ++k) {
        const std::string_view name = vadorim::inputInfo(static_cast<Input>(k)).box;
        boxes[std::size_t(k)] =
            window.findChild<QLineEdit *>(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
    }
    return boxes;
}

bool InputBoxes::isInputBox(const QWidget *widget) const
{
    return widget && std::find(boxes_.begin(), boxes_.end(), widget) != boxes_.end();
}

void InputBoxes::showWhetherInputReads(Input input)
{
    // The box is read exactly as the tick will read it; a text that reads may
    // still hold the value the run failed on.
    const std::optional<std::string> error = session_.readFailure(input);
    QString failure = error ? FailureReports::reportText(*error) : QString();
    if (failure.isEmpty() && failingInput_ && failingInput_->first == input)
        failure = FailureReports::reportText(failingInput_->second);
    QString &shown = readFailures_[std::size_t(input)];
    QLineEdit *edit = box(input);
    const bool framed = !edit->styleSheet().isEmpty();
    if (failure == shown && framed == !failure.isEmpty())
        return;
    if (framed == failure.isEmpty())
        edit->setStyleSheet(failure.isEmpty() ? QString() : QString::fromLatin1(kFailingFrame));
    // The message first, the box's own help under it.
    const QString &help = inputHelp_[std::size_t(input)];
    edit->setToolTip(failure.isEmpty() ? help : failure + QLatin1Char('\n') + help);
    shown = failure;
}

void InputBoxes::showWhetherAllRead()
{
    for (int k = 0; k < kCount; ++k)
        showWhetherInputReads(static_cast<Input>(k));
}

void InputBoxes::showFailingInput(std::optional<Input> input, const std::string &message)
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

void InputBoxes::retranslate()
{
    // The window has just set each box's help in the new language as its tooltip.
    for (int k = 0; k < kCount; ++k) {
        inputHelp_[std::size_t(k)] = boxes_[std::size_t(k)]->toolTip();
        readFailures_[std::size_t(k)].clear();
        showWhetherInputReads(static_cast<Input>(k));
    }
}

void InputBoxes::typedInto(QLineEdit *edit)
{
    if (!edit->hasFocus())
        return;
    session_.typed(steadyNow());
    typingPause_->start();
}

void InputBoxes::typingPaused()
{
    // The timer was set for the end of the pause; a clock read a hair early
    // still counts as the pause being over.
    const auto endsAt = session_.reports().holdEndsAt();
    session_.timePassed(endsAt ? std::max(*endsAt, steadyNow()) : steadyNow());
}

void InputBoxes::endTyping()
{
    typingPause_->stop();
    session_.endTyping();
}
