// SPDX-License-Identifier: GPL-3.0-or-later
// Remembers whether the chart changed since it was last drawn, and tells one
// listener when it goes from drawn to changed: a view schedules one repaint
// for the many changes of one tick. While held (a handler of the session is
// running), the listener hears of the change once the outermost hold ends,
// or when the handler flushes it (before it puts a report on screen, so the
// chart behind the report shows what the report is about).
#pragma once

#include <functional>

class ChangeTracker {
public:
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }
    bool changed() const { return changed_; }
    void clear() { changed_ = false; }
    void mark()
    {
        if (changed_)
            return;
        changed_ = true;
        if (holds_ > 0)
            noticeDue_ = true;
        else if (listener_)
            listener_();
    }

    void hold() { ++holds_; }
    void release()
    {
        if (holds_ > 0 && --holds_ == 0)
            flush();
    }
    void flush()
    {
        if (!noticeDue_)
            return;
        noticeDue_ = false;
        if (listener_)
            listener_();
    }

private:
    std::function<void()> listener_;
    bool changed_ = false;
    int holds_ = 0;
    bool noticeDue_ = false;
};
