// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ReportPolicy.h"

#include <utility>

namespace vadorim {

std::optional<std::string> ReportPolicy::failed(std::string_view message)
{
    if (showing_)
        return std::nullopt;
    // A failure is news after a good tick or when its message changed.
    const bool news = !lastFailure_ || *lastFailure_ != message;
    lastFailure_ = std::string(message);
    // While the hold is on, only a new message replaces the waiting one; a repeat leaves it as it
    // was, and nothing is shown.
    if (held()) {
        if (news)
            waiting_ = std::string(message);
        return std::nullopt;
    }
    // A waiting report can outlive the hold: endTyping clears lastKey_ but release gives nothing
    // while a report is up, so once closed, the next failure comes out even with the same message.
    if (news || waiting_) {
        waiting_.reset();
        return std::string(message);
    }
    return std::nullopt;
}

void ReportPolicy::succeeded()
{
    lastFailure_.reset();
    waiting_.reset();
}

void ReportPolicy::typed(Time now)
{
    lastKey_ = now;
}

std::optional<ReportPolicy::Time> ReportPolicy::holdEndsAt() const
{
    if (!lastKey_)
        return std::nullopt;
    return *lastKey_ + kTypingPause;
}

std::optional<std::string> ReportPolicy::timePassed(Time now)
{
    // The hold ends exactly at the pause: a key at 2000 ms gives nothing at 3499 and releases at
    // 3500.
    if (!lastKey_ || now < *lastKey_ + kTypingPause)
        return std::nullopt;
    return endTyping();
}

std::optional<std::string> ReportPolicy::endTyping()
{
    lastKey_.reset();
    return release();
}

std::optional<std::string> ReportPolicy::release()
{
    if (showing_ || !waiting_)
        return std::nullopt;
    // std::exchange empties waiting_ as it returns it, so a waiting report comes out only once.
    return std::exchange(waiting_, std::nullopt);
}

}  // namespace vadorim
