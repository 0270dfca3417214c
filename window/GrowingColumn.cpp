// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowingColumn.h"

#include <QWidget>
#include <numeric>

int GrowingColumn::addCell(QRect atDefaultSize, int stretch, QWidget *widget)
{
    cells_.push_back({atDefaultSize, stretch, widget});
    return int(cells_.size()) - 1;
}

int GrowingColumn::growthAbove(int cell, int extraHeight) const
{
    // Shares are handed out cumulatively and rounded down, so the heights of
    // all cells always add up to exactly the extra height, to the pixel.
    const int total = std::accumulate(cells_.begin(), cells_.end(), 0,
                                      [](int sum, const Cell &c) { return sum + c.stretch; });
    if (total == 0)
        return 0;
    int above = 0;
    for (int k = 0; k < cell; ++k)
        above += cells_[std::size_t(k)].stretch;
    const long long share = static_cast<long long>(extraHeight) * above;
    // Division rounding towards minus infinity, for a window smaller than the default too.
    return int(share >= 0 ? share / total : -((-share + total - 1) / total));
}

QRect GrowingColumn::cellRect(int cell, QSize size) const
{
    const Cell &c = cells_.at(std::size_t(cell));
    const int extraWidth = size.width() - defaultSize_.width();
    const int extraHeight = size.height() - defaultSize_.height();
    const int top = growthAbove(cell, extraHeight);
    const int bottom = growthAbove(cell + 1, extraHeight);
    QRect rect = c.atDefaultSize;
    rect.translate(0, top);
    rect.setWidth(std::max(0, rect.width() + extraWidth));
    rect.setHeight(std::max(0, rect.height() + bottom - top));
    return rect;
}

void GrowingColumn::place(QSize size) const
{
    for (int cell = 0; cell < int(cells_.size()); ++cell)
        if (QWidget *widget = cells_[std::size_t(cell)].widget)
            widget->setGeometry(cellRect(cell, size));
}
