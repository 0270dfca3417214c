// SPDX-License-Identifier: GPL-3.0-or-later
// Notes the region of each paint event a widget receives.
#pragma once

#include <QPaintEvent>
#include <QWidget>
#include <vector>

namespace vadorim::testing {

class PaintSpy : public QObject {
public:
    PaintSpy(QWidget *widget, std::vector<QRect> &regions) : regions_(regions) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions_.push_back(static_cast<QPaintEvent *>(event)->rect());
        return false;
    }

private:
    std::vector<QRect> &regions_;
};

}  // namespace vadorim::testing
