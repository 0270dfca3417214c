// SPDX-License-Identifier: GPL-3.0-or-later
// Remembers whether the chart changed since it was last drawn, and tells one
// listener when it goes from drawn to changed: a view schedules one repaint
// for the many changes of one tick.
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
        if (listener_)
            listener_();
    }

private:
    std::function<void()> listener_;
    bool changed_ = false;
};
