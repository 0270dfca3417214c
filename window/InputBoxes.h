// SPDX-License-Identifier: GPL-3.0-or-later
// The window's eight input boxes. What is typed goes to the run session as it
// is typed; a box whose text does not read, or that holds the value the run
// failed on, wears a red frame and says why in its tooltip, above its own
// help. A failure of the run waits while the user types into them: its report
// comes when the typing pauses, when the focus leaves the boxes or when Enter
// is pressed.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "model/FormControls.h"

class QLineEdit;
class QTimer;
class QWidget;
namespace vadorim {
class RunSession;
}

class InputBoxes : public QObject {
    Q_OBJECT
public:
    using Input = vadorim::FormControls::Input;
    static constexpr int kCount = vadorim::FormControls::kInputCount;
    using Boxes = std::array<QLineEdit *, kCount>;

    // Takes over the boxes of `window`, their help as it stands, and types in
    // the default texts in the user's own decimal notation.
    InputBoxes(QWidget &window, vadorim::RunSession &session);

    // The boxes of `window`, in FormControls::Input order, as the inputs' table names them.
    static Boxes of(const QWidget &window);
    QLineEdit *box(Input input) const { return boxes_[std::size_t(input)]; }

    // A red frame and the message as tooltip while the box's text does not read.
    void showWhetherInputReads(Input input);
    // Every box read again, as after a change of the decimal separator.
    void showWhetherAllRead();
    // The box whose value made the run fail, with the failure's message; none
    // when the run no longer fails on a box.
    void showFailingInput(std::optional<Input> input, const std::string &message);
    // The boxes' help in the language in use, their messages worded again.
    void retranslate();
    // The typing is over (Enter was pressed): a report held for it comes now.
    void endTyping();

private:
    bool isInputBox(const QWidget *widget) const;
    void typedInto(QLineEdit *box);
    // The pause after the last keystroke is over.
    void typingPaused();

    vadorim::RunSession &session_;
    Boxes boxes_;
    QTimer *typingPause_;
    std::array<QString, kCount> inputHelp_;
    std::array<QString, kCount> readFailures_;
    // The box whose value made the run fail, with the failure's message.
    std::optional<std::pair<Input, std::string>> failingInput_;
};
