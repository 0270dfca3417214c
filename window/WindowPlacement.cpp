// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

QRect placeWindow(QSize wanted, QSize minimum, QMargins frame, QRect available)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = available.size() - frameSize;
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);

    QRect outer(QPoint(0, 0), size + frameSize);
    outer.moveCenter(available.center());
    // Off the screen on no side; a window larger than the screen keeps its
    // top left corner (the title bar and the first controls) in view.
    outer.moveLeft(std::max(available.left(), std::min(outer.left(), available.right() - outer.width() + 1)));
    outer.moveTop(std::max(available.top(), std::min(outer.top(), available.bottom() - outer.height() + 1)));
    return outer.marginsRemoved(frame);
}

namespace {

// The largest logical length whose device length surely fits, when `logical`
// is the screen's device length divided by `ratio` and rounded to nearest.
int fittedLength(int logical, qreal ratio)
{
    // The fewest device pixels that round to `logical`.
    const qreal device = std::ceil((logical - 0.5) * ratio - 1e-9);
    return std::max(0, int(std::floor(device / ratio + 1e-9)));
}

}  // namespace

QRect deviceFitted(QRect available, qreal devicePixelRatio)
{
    if (!(devicePixelRatio > 0) || devicePixelRatio == std::floor(devicePixelRatio))
        return available;
    return QRect(available.topLeft(),
                 QSize(fittedLength(available.width(), devicePixelRatio),
                       fittedLength(available.height(), devicePixelRatio)));
}

void placeOnScreen(QWidget &window)
{
    const QScreen *where = window.screen();
    if (!where)
        return;
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    window.setGeometry(placeWindow(window.size(), window.minimumSize(), margins,
                                   deviceFitted(where->availableGeometry(), where->devicePixelRatio())));
}
