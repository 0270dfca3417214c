// SPDX-License-Identifier: GPL-3.0-or-later
// The right-hand part of the window, which takes whatever the window gains or
// loses in size: cells stacked from top to bottom, each as wide as the window
// allows, each taking a share of the extra height by its stretch. At the
// default size every cell stands exactly where the layout puts it; the left
// column and the top row are not part of it and never move.
//
// A cell may have a floor: in a window smaller than the default it gives up
// height only down to its floor while other cells can still give theirs. Once
// every cell is down to its floor, the lowest cells give way first, so the
// top cell, the window's main picture, keeps its floor longest.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

class GrowingColumn {
public:
    explicit GrowingColumn(QSize defaultSize) : defaultSize_(defaultSize) {}

    // A cell, listed from top to bottom, with its rectangle at the default size
    // and its share of the extra height (0: keeps its height and only moves).
    // `widget`, when given, is placed over the cell; the cell may stay empty.
    // Returns the cell's number.
    int addCell(QRect atDefaultSize, int stretch, QWidget *widget = nullptr);
    // The least height the cell keeps while others can give theirs (no more
    // than its height at the default size).
    void setFloor(int cell, int height);

    // The cell's rectangle in a window of client size `size`.
    QRect cellRect(int cell, QSize size) const;
    // Puts every cell's widget where it belongs at `size`.
    void place(QSize size) const;

private:
    struct Cell {
        QRect atDefaultSize;
        int stretch;
        QWidget *widget;
        int floor = 0;
    };
    // The extra height given to the cells above `cell` (those before it), by
    // their stretch alone.
    int growthAbove(int cell, int extraHeight) const;
    // What each cell gains (or, negative, loses) at an extra height of `extraHeight`.
    std::vector<int> growths(int extraHeight) const;
    // The loss shared as growths() does, with the floors kept.
    std::vector<int> lossesAboveFloors(int loss) const;

    QSize defaultSize_;
    std::vector<Cell> cells_;
};
