// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the window shows a failure to the user: a modal error box
// captioned with the application title, reading the message with a period
// added. A tick that keeps failing with the same message is shown once, not at
// every timer event, whatever language it is worded in. While the user is
// typing, a report waits, so the box never takes a keystroke meant for an
// input; tests replace the box with a recorder.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

class FailureReports {
public:
    // Shows one report and returns when the user has dismissed it.
    using Presenter = std::function<void(const QString &title, const QString &text)>;

    // The default presenter shows a critical message box over `window`.
    explicit FailureReports(QWidget *window);

    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // True while reports must wait (the user is typing into an input).
    using Hold = std::function<bool()>;
    void setHold(Hold hold) { hold_ = std::move(hold); }

    // A handler failed with `message`: reported, unless it is the message of the
    // last failure and no tick has succeeded since. While held, it waits
    // instead, in place of any report already waiting.
    void failed(std::string_view message);
    // A tick went through: the next failure is reported whatever its message,
    // and a waiting report is dropped, its failure being over.
    void succeeded();
    // The hold is over: a waiting report is shown now.
    void release();

    // True while a report is on screen.
    bool showing() const { return showing_; }
    // True while a report waits for the hold to end.
    bool waiting() const { return waiting_.has_value(); }
    bool held() const { return hold_ && hold_(); }

    // The text of a report: the message in the language in use, with a period
    // added when its last character comes after the full stop in character order.
    static QString reportText(std::string_view message);
    // A text worded already, with the period added by the same rule.
    static QString punctuated(QString text);

private:
    void show(std::string message);

    Presenter presenter_;
    Hold hold_;
    std::optional<std::string> lastFailure_;
    std::optional<std::string> waiting_;
    bool showing_ = false;
};
