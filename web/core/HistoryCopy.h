// SPDX-License-Identifier: GPL-3.0-or-later
// A run's heads over time laid out as the page's chart takes them: the points
// worth drawing (HeadHistory::forEachPoint) as two arrays, days and heads.
// Kept up to date cheaply: as a run goes on, only the last bucket's points are
// copied again; the whole history is copied only when its buckets merge or it
// starts again.
//
// ColumnsCopy does the same for a history reduced to a chart's pixel columns
// over the days on show (HistoryColumns), as the window's chart draws the
// heads: as a run goes on, only the points after those the reduction kept
// are copied again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "chart/DaysInView.h"
#include "chart/HeadHistory.h"
#include "chart/HistoryColumns.h"

namespace vadorim::web {

class HistoryCopy {
public:
    // Brings the arrays up to date with `history` (none: empty). The history
    // must stay alive, unchanged or appended to, until the next update.
    void update(const HeadHistory *history);

    std::span<const double> days() const { return days_; }
    std::span<const double> heads() const { return heads_; }

private:
    void copyFrom(const HeadHistory &history, std::size_t bucket);

    const HeadHistory *source_ = nullptr;
    unsigned layout_ = 0;
    std::uint64_t points_ = 0;
    // Where the last bucket copied starts in the arrays, and which it is.
    std::size_t lastBucket_ = 0;
    std::size_t lastBucketStart_ = 0;
    std::vector<double> days_;
    std::vector<double> heads_;
};

class ColumnsCopy {
public:
    // Brings the arrays up to date with `history` (none: empty) drawn over
    // `days` in `columns` pixel columns. The history must stay alive,
    // unchanged or appended to, until the next update; another history
    // must be told with clear() first.
    void update(const HeadHistory *history, DaysInView::Range days, int columns);
    void clear();

    std::span<const double> days() const { return days_; }
    std::span<const double> heads() const { return heads_; }

private:
    HistoryColumns columns_;
    std::vector<double> days_;
    std::vector<double> heads_;
};

}  // namespace vadorim::web
