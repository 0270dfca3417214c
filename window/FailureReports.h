// The one place where the window shows a failure to the user: a modal error box
// captioned with the application title, reading the message with a period
// added. A tick that keeps failing with the same message is shown once, not at
// every timer event; tests replace the box with a recorder.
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

    // A handler failed with `message`: reported, unless it is the message of the
    // last report and no tick has succeeded since.
    void failed(std::string_view message);
    // A tick went through: the next failure is reported whatever its message.
    void succeeded() { lastReported_.reset(); }
    // True while a report is on screen.
    bool showing() const { return showing_; }

    // The text of a report: the message, with a period added when its last
    // character comes after the full stop in character order.
    static QString reportText(std::string_view message);

private:
    Presenter presenter_;
    std::optional<std::string> lastReported_;
    bool showing_ = false;
};
