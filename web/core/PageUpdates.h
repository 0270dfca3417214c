// SPDX-License-Identifier: GPL-3.0-or-later
// The session's view for a web page: what the session tells its front end is
// queued here instead of drawn, and the page takes it all at once after each
// call into the core (take()), as one JSON object. Only what changed since
// the last take is in it; an empty object means nothing to do. Reports stay
// on screen after the call that shows them, as a dialog in a page does: the
// page calls reportClosed() when the user closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/RunSession.h"

namespace vadorim::web {

class PageUpdates : public SessionView {
public:
    // The JSON of what changed since the last call, then forgets it. Members,
    // each present only when there is news:
    //   "time", "count": the texts of the two output boxes, the time rounded
    //     to 2 decimals (roundedTimeText) with `decimalSeparator`, the one it
    //     was written with;
    //   "irrigationControls": true to show, false to hide the interval's box,
    //     the count's box and their labels;
    //   "irrigationChecked": true when the mode went back to irrigation;
    //   "timer": true when the 10 ms timer is to run, false when it stops;
    //   "reports": the failure messages to show, in order (one dialog each;
    //     no tick runs until it is closed);
    //   "failingInput": {"input": "mi", "message": "..."} to frame that box,
    //     or null to frame none;
    //   "reference": true when the run kept for comparison changed.
    std::string take(std::string_view decimalSeparator);
    bool empty() const;
    // Whether the timer is to run, when that is news not yet taken.
    const std::optional<bool> &timerNews() const { return timer_; }
    // How many times the timer has been started, for a beat that starts over
    // with it.
    int timerStarts() const { return timerStarts_; }

    // Every tick that ran, with its failure, for a watcher that follows the
    // run tick by tick (the trace tool); the page does not need it.
    using TickWatcher = std::function<void(bool succeeded, const std::string &failure)>;
    void setTickWatcher(TickWatcher watcher) { tickWatcher_ = std::move(watcher); }

private:
    void showTime(std::string_view text) override { time_ = std::string(text); }
    void showCount(std::string_view text) override { count_ = std::string(text); }
    void showIrrigationControls(bool visible) override { irrigationControls_ = visible; }
    void showIrrigationChecked() override { irrigationChecked_ = true; }
    void setTimerRunning(bool running) override
    {
        timer_ = running;
        timerStarts_ += running ? 1 : 0;
    }
    void showReport(const std::string &message) override { reports_.push_back(message); }
    bool reportsStayOpen() const override { return true; }
    void tickDone(bool succeeded, const std::string &failure) override;
    void showFailingInput(std::optional<FormControls::Input> input, const std::string &message) override;
    void showReference() override { reference_ = true; }

    std::optional<std::string> time_;
    std::optional<std::string> count_;
    std::optional<bool> irrigationControls_;
    bool irrigationChecked_ = false;
    std::optional<bool> timer_;
    int timerStarts_ = 0;
    std::vector<std::string> reports_;
    bool failingInputChanged_ = false;
    std::optional<FormControls::Input> failingInput_;
    std::string failingMessage_;
    bool reference_ = false;
    TickWatcher tickWatcher_;
};

}  // namespace vadorim::web
