// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/GrowingColumn.h"

#include <QWidget>
#include <algorithm>
#include <numeric>

namespace {

// `share` over `total`, rounded towards minus infinity, for a window smaller
// than the default too.
int roundedDown(long long share, int total)
{
    return int(share >= 0 ? share / total : -((-share + total - 1) / total));
}

}  // namespace

int GrowingColumn::addCell(QRect atDefaultSize, int stretch, QWidget *widget)
{
    cells_.push_back({atDefaultSize, stretch, widget});
    return int(cells_.size()) - 1;
}

void GrowingColumn::setFloor(int cell, int height)
{
    Cell &c = cells_.at(std::size_t(cell));
    c.floor = std::clamp(height, 0, c.atDefaultSize.height());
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
    return roundedDown(static_cast<long long>(extraHeight) * above, total);
}

std::vector<int> GrowingColumn::growths(int extraHeight) const
{
    std::vector<int> growth(cells_.size());
    bool floorsKept = true;
    for (std::size_t k = 0; k < cells_.size(); ++k) {
        growth[k] = growthAbove(int(k) + 1, extraHeight) - growthAbove(int(k), extraHeight);
        floorsKept = floorsKept && cells_[k].atDefaultSize.height() + growth[k] >= cells_[k].floor;
    }
    return floorsKept ? growth : lossesAboveFloors(-extraHeight);
}

std::vector<int> GrowingColumn::lossesAboveFloors(int loss) const
{
    // The cells still above their floors share what is left by their stretch,
    // rounded down cumulatively as above. Cells whose share would take them
    // below their floors stop there, and the others share what remains again.
    std::vector<int> growth(cells_.size(), 0);
    std::vector<bool> atFloor(cells_.size(), false);
    const auto room = [&](std::size_t k) { return cells_[k].atDefaultSize.height() - cells_[k].floor; };
    int left = loss;
    while (left > 0) {
        int total = 0;
        for (std::size_t k = 0; k < cells_.size(); ++k)
            total += atFloor[k] ? 0 : cells_[k].stretch;
        if (total == 0)
            break;
        std::vector<int> share(cells_.size(), 0);
        bool stopped = false;
        for (std::size_t k = 0, above = 0; k < cells_.size(); ++k) {
            if (atFloor[k])
                continue;
            const int before = roundedDown(static_cast<long long>(left) * int(above), total);
            above += std::size_t(cells_[k].stretch);
            share[k] = roundedDown(static_cast<long long>(left) * int(above), total) - before;
            if (share[k] > room(k)) {
                atFloor[k] = stopped = true;
                growth[k] = -room(k);
            }
        }
        if (!stopped) {
            for (std::size_t k = 0; k < cells_.size(); ++k)
                growth[k] -= share[k];
            left = 0;
            break;
        }
        left = loss;
        for (std::size_t k = 0; k < cells_.size(); ++k)
            left -= atFloor[k] ? room(k) : 0;
    }
    // Every cell that gives is down to its floor: the lowest give way first.
    for (std::size_t k = cells_.size(); k-- > 0 && left > 0;) {
        if (cells_[k].stretch == 0)
            continue;
        const int taken = std::min(left, cells_[k].atDefaultSize.height() + growth[k]);
        growth[k] -= taken;
        left -= taken;
    }
    return growth;
}

QRect GrowingColumn::cellRect(int cell, QSize size) const
{
    const Cell &c = cells_.at(std::size_t(cell));
    const int extraWidth = size.width() - defaultSize_.width();
    const std::vector<int> growth = growths(size.height() - defaultSize_.height());
    const int top = std::accumulate(growth.begin(), growth.begin() + cell, 0);
    QRect rect = c.atDefaultSize;
    rect.translate(0, top);
    rect.setWidth(std::max(0, rect.width() + extraWidth));
    rect.setHeight(std::max(0, rect.height() + growth[std::size_t(cell)]));
    return rect;
}

void GrowingColumn::place(QSize size) const
{
    for (int cell = 0; cell < int(cells_.size()); ++cell)
        if (QWidget *widget = cells_[std::size_t(cell)].widget)
            widget->setGeometry(cellRect(cell, size));
}
