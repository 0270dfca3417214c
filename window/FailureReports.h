// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the window shows a failure to the user: a modal error box
// captioned with the application title, reading the message with a period
// added. When a report comes (once per streak of the same failure, and not
// while the user is typing) is the session's report policy; this shows it, and
// tests replace the box with a recorder.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "session/ReportPolicy.h"

class QWidget;

class FailureReports {
public:
    // Shows one report and returns when the user has dismissed it.
    using Presenter = std::function<void(const QString &title, const QString &text)>;
    // The default presenter shows a critical message box over `window`.
    FailureReports(QWidget *window, const vadorim::ReportPolicy &policy);
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // Shows the report of `message`, worded in the language in use.
    void present(const std::string &message) const;

    // True while a report is on screen.
    bool showing() const { return policy_.showing(); }
    // True while a report waits for the typing to end.
    bool waiting() const { return policy_.waiting(); }
    // True while reports must wait (the user is typing into the inputs).
    bool held() const { return policy_.held(); }

    // The text of a report: the message in the language in use, with a period
    // added when its last character comes after the full stop in character order.
    static QString reportText(std::string_view message);
    // A text worded already, with the period added by the same rule.
    static QString punctuated(QString text);

private:
    const vadorim::ReportPolicy &policy_;
    Presenter presenter_;
};
