// SPDX-License-Identifier: GPL-3.0-or-later
// Thinning a bar series for the screen: at most two bars per pixel column, the
// column's highest and lowest, in x order; nothing is dropped when the bars are
// already sparser than the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "chart/BarThinning.h"

namespace {

// One bar as drawn. The defaulted equality lets EXPECT_EQ compare whole vectors of kept bars
// element by element, so both the values and their order are checked.
struct Bar {
    double x;
    double y;
    friend bool operator==(const Bar &, const Bar &) = default;
};

// Records every bar that thinBars passes to its callback, in the order given. The returned vector
// is exactly what would be drawn, so its order can be tested too.
std::vector<Bar> thin(const std::vector<double> &x, const std::vector<double> &y, double columnWidth)
{
    std::vector<Bar> kept;
    thinBars(x, y, columnWidth, [&kept](double bx, double by) { kept.push_back({bx, by}); });
    return kept;
}

TEST(BarThinningTest, SmallCasesKeepWhatCanBeSeen)
{
    struct Case {
        const char *name;
        std::vector<double> x;
        std::vector<double> y;
        double columnWidth;
        std::vector<Bar> kept;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In these expected lists, a flat column gives one bar because its highest and lowest are the
    // same. A zero or NaN column width keeps every bar. With more x than y, x values past the end
    // of y are dropped.
    const Case cases[] = {
        {"empty", {}, {}, 1.0, {}},
        {"one bar", {0}, {0.2}, 1.0, {{0, 0.2}}},
        {"sparser than pixels", {0, 1, 2}, {1, 2, 3}, 0.5, {{0, 1}, {1, 2}, {2, 3}}},
        {"three in a column: highest and lowest in x order", {0, 0.2, 0.4}, {2, 5, 1}, 1.0, {{0.2, 5}, {0.4, 1}}},
        {"lowest before highest", {0, 0.2, 0.4}, {-3, 0, 4}, 1.0, {{0, -3}, {0.4, 4}}},
        {"flat column keeps one bar", {0, 0.1, 0.2}, {7, 7, 7}, 1.0, {{0, 7}}},
        {"two columns", {0, 0.5, 1.0, 1.5}, {1, 3, 2, 0}, 1.0, {{0, 1}, {0.5, 3}, {1.0, 2}, {1.5, 0}}},
        {"no column width", {0, 0.1, 0.2}, {1, 2, 3}, 0.0, {{0, 1}, {0.1, 2}, {0.2, 3}}},
        {"column width not a number", {0, 0.1}, {1, 2}, nan, {{0, 1}, {0.1, 2}}},
        {"more x than y", {0, 1, 2}, {5, 6}, 0.5, {{0, 5}, {1, 6}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(thin(c.x, c.y, c.columnWidth), c.kept);
    }
}

TEST(BarThinningTest, DenseParabolaKeepsItsEnvelopeInTwoBarsPerColumn)
{
    // 40001 points over 10000 m drawn on 800 pixel columns.
    const double spacing = 10000.0;
    // Points are spaced 0.25 m apart, so 40001 of them cover 0 to 10000 m inclusive.
    const int points = 40001;
    const int columns = 800;
    std::vector<double> x(points);
    std::vector<double> y(points);
    for (int k = 0; k < points; ++k) {
        x[k] = 0.25 * k;
        const double r = x[k] / spacing;
        y[k] = 4 * 0.3 * (r - r * r);
    }
    // The column width is 10000 / 800 = 12.5 m, so each column holds 50 points. The last point, x
    // = 10000, lands in column 800, one past the last. That is why the size bound allows 2 *
    // columns + 2 and the loop below runs through columns inclusive.
    const double columnWidth = spacing / columns;
    const auto kept = thin(x, y, columnWidth);
    EXPECT_LE(kept.size(), std::size_t(2 * columns + 2));
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](const Bar &a, const Bar &b) { return a.x < b.x; }));

    // Every column's highest bar survives, so the drawn outline is the same.
    for (int column = 0; column <= columns; ++column) {
        // The parabola is never negative on 0 to 10000 m, so -1 marks a column that received no
        // points; such a column is skipped.
        double highest = -1;
        for (int k = 0; k < points; ++k)
            if (std::floor(x[k] / columnWidth) == column)
                highest = std::max(highest, y[k]);
        if (highest < 0)
            continue;
        const bool present = std::any_of(kept.begin(), kept.end(), [&](const Bar &b) {
            // The exact y is compared because thinning keeps the original values rather than
            // averaging them.
            return std::floor(b.x / columnWidth) == column && b.y == highest;
        });
        EXPECT_TRUE(present) << "column " << column;
    }
}

}  // namespace
