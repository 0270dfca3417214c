// SPDX-License-Identifier: GPL-3.0-or-later
// A head history reduced to the pixel columns of a chart: for each column of
// the days on show, the first, lowest, highest and last of the history's
// points in it, so a line through them covers in every column what the line
// through all of them covers, however long the run. Left of the days on show
// only the last point is kept, right of them only the first: the line enters
// and leaves the chart where the full line does.
//
// It follows the history as points are appended, working out again only the
// columns the newest bucket reaches into; a change of the days, of the column
// count, or of the history's buckets (a merge, a new run) makes it start over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/DaysInView.h"
#include "chart/HeadHistory.h"

class HistoryColumns {
public:
    using Point = HeadHistory::Point;

    // Brings the points up to date with `history` drawn over `days` in
    // `columns` pixel columns (at least 1). Returns how many points at the
    // front are as they were before the call: 0 after starting over, size()
    // when nothing changed.
    std::size_t update(const HeadHistory &history, DaysInView::Range days, int columns);
    // Forgets everything: the next update starts over (another history).
    void clear();

    const std::vector<Point> &points() const { return points_; }

    // The column `x` falls in: -1 left of the days, `columns` right of them.
    static int columnOf(double x, DaysInView::Range days, int columns);

private:
    void rebuild(const HeadHistory &history);
    // Takes the points of buckets `from` onwards that fall in column
    // `firstColumn` or later.
    void take(const HeadHistory &history, std::size_t from, int firstColumn);
    int column(double x) const { return columnOf(x, days_, columns_); }

    std::vector<Point> points_;
    DaysInView::Range days_;
    int columns_ = 0;
    bool built_ = false;
    unsigned layoutRevision_ = 0;
    std::uint64_t pointCount_ = 0;
    // The history's last bucket at the last update: the only one earlier
    // buckets can change through, until the next merge.
    std::size_t openBucket_ = 0;
};
