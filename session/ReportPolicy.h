// SPDX-License-Identifier: GPL-3.0-or-later
// When a failure of the run is shown to the user, without any widget or timer:
// a tick that keeps failing with the same message is reported once per streak,
// and while the user is typing into the inputs a report waits, so the box that
// shows it never takes a keystroke meant for an input.
//
// The typing hold is driven by events that carry the time: a keystroke in an
// input starts or extends it; it ends 1.5 s after the last keystroke (the
// front end asks holdEndsAt() when to come back, and says timePassed()), on
// Enter, or when the focus leaves the inputs altogether. Moving from one input
// to another keeps it, so a report never opens between two boxes.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vadorim {

class ReportPolicy {
public:
    using Time = std::chrono::milliseconds;  // a steady clock's reading
    static constexpr Time kTypingPause{1500};

    // A handler failed with `message`. Returns the message to show now, or
    // nothing: it is the message of the last failure and no tick has succeeded
    // since, a report is on screen, or the user is typing (then it waits, in
    // place of any report already waiting).
    std::optional<std::string> failed(std::string_view message);
    // A tick went through: the next failure is reported whatever its message,
    // and a waiting report is dropped, its failure being over.
    void succeeded();

    // A report is on screen from opened() until closed().
    void opened() { showing_ = true; }
    void closed() { showing_ = false; }
    bool showing() const { return showing_; }
    // True while a report waits for the typing to end.
    bool waiting() const { return waiting_.has_value(); }

    // The user typed into an input at `now`.
    void typed(Time now);
    // Time has passed: once the pause after the last keystroke is over, the
    // hold ends and the report waiting, if any, is returned to be shown.
    std::optional<std::string> timePassed(Time now);
    // When the hold ends by itself, if it is on.
    std::optional<Time> holdEndsAt() const;
    // Enter pressed, or the focus left the inputs: the hold ends now.
    std::optional<std::string> endTyping();
    bool held() const { return lastKey_.has_value(); }

private:
    std::optional<std::string> release();

    std::optional<std::string> lastFailure_;
    std::optional<std::string> waiting_;
    std::optional<Time> lastKey_;
    bool showing_ = false;
};

}  // namespace vadorim
