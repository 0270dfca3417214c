// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionBlock.h"

#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "plot/ChartPainting.h"

namespace vadorim {

namespace {

// Pixels around the text, as the charts leave around theirs.
constexpr int kMargin = 8;
// Pixels left between the last wrapped row of one caption line and the first row of the next.
constexpr int kLineGap = 2;

}  // namespace

CaptionBlock::CaptionBlock(const QStringList &lines, int width) : width_(width)
{
    if (lines.isEmpty())
        return;
    // Kept at least 1, so a band narrower than its two margins still lays out: a width of 10 gives
    // 1, not -6.
    const double textWidth = std::max(1, width - 2 * kMargin);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // One running y across all layouts, so each row is placed at its height from the band's top,
    // the top margin included.
    double y = kMargin;
    for (const QString &text : lines) {
        auto layout = std::make_unique<QTextLayout>(text, chartTextFont());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(textWidth);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        y += kLineGap;
        lines_.push_back(std::move(layout));
    }
    height_ = int(std::ceil(y - kLineGap + kMargin));
}

void CaptionBlock::draw(QPainter &painter, int top) const
{
    if (height_ == 0)
        return;
    painter.save();
    painter.fillRect(QRect(0, top, width_, height_), Qt::white);
    painter.setPen(Qt::black);
    for (const auto &layout : lines_)
        layout->draw(&painter, QPointF(kMargin, top));
    painter.restore();
}

}  // namespace vadorim
