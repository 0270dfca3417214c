// SPDX-License-Identifier: GPL-3.0-or-later
// The window smaller than its default, as small screens make it: the head over
// time keeps 180 pixels and the cross-section gives up the height. And the
// column that shares the window's height: floors kept while they can be, every
// pixel handed out, no cell growing as the window shrinks.
#include <QWidget>
#include <numeric>

#include "window/GrowingColumn.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using SmallWindowTest = WindowFixture;

TEST_F(SmallWindowTest, TheHeadOverTimeKeeps180PixelsAndTheCrossSectionGivesWay)
{
    struct Case {
        const char *screen;
        QSize client;
        int chart;  // the cross-section's height
        int head;   // the head over time's height
    };
    const Case cases[] = {
        // Half the loss each, as long as the head over time keeps 180 pixels.
        {"1366 x 768, nothing else on it", {1234, 768}, 381, 223},
        {"1366 x 768, a 28-pixel panel and a title bar", {1234, 709}, 351, 194},
        {"1366 x 768, a 40-pixel taskbar and a title bar", {1234, 697}, 345, 188},
        // Then the cross-section gives up the rest.
        {"1366 x 768 with more around it", {1234, 680}, 336, 180},
        {"1600 x 1000 at a display scale of 1.5", {1066, 666}, 322, 180},
        {"1000 x 640", {1000, 640}, 296, 180},
        {"the smallest window", {960, 600}, 256, 180},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        form.resize(c.client);
        ASSERT_EQ(form.size(), c.client);
        const QRect chart = control("Chart1")->geometry();
        const QRect head = control("Hydrograph")->geometry();
        const QRect panel = control("EquilibriumBox")->geometry();
        EXPECT_EQ(chart.height(), c.chart);
        EXPECT_EQ(head.height(), c.head);
        EXPECT_EQ(chart.top(), 145);
        EXPECT_EQ(head.top() - chart.bottom(), 548 - 534);
        EXPECT_EQ(c.client.height() - 1 - head.bottom(), 785 - 779);
        EXPECT_EQ(panel.top(), head.top());
        EXPECT_EQ(panel.height(), std::min(head.height(), 232));
        EXPECT_TRUE(form.rect().contains(panel));
    }
}

// A column of cells like the window's (a chart that stretches over a strip
// that stretches, with floors) and one of three, between them a cell that
// only moves: at every height from well above the default to far below every
// floor.
TEST(GrowingColumnTest, EveryPixelIsHandedOutAndNoCellGrowsAsTheWindowShrinks)
{
    struct CellRow {
        QRect atDefault;
        int stretch;
        int floor;
    };
    struct Case {
        const char *name;
        std::vector<CellRow> cells;
    };
    const Case cases[] = {
        {"the window's", {{{207, 145, 951, 390}, 1, 0}, {{207, 535, 951, 251}, 1, 199}}},
        {"three cells, one that only moves",
         {{{0, 0, 100, 300}, 2, 150}, {{0, 300, 100, 40}, 0, 40}, {{0, 340, 100, 200}, 1, 120}}},
        {"no floors", {{{0, 10, 100, 300}, 1, 0}, {{0, 310, 100, 200}, 3, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int bottom = c.cells.back().atDefault.bottom();
        const QSize defaultSize(1234, bottom + 1);
        GrowingColumn column(defaultSize);
        int floors = 0;
        int fixed = 0;  // the heights of the cells that only move
        for (const CellRow &cell : c.cells) {
            const int number = column.addCell(cell.atDefault, cell.stretch);
            column.setFloor(number, cell.floor);
            floors += cell.stretch > 0 ? cell.floor : 0;
            fixed += cell.stretch == 0 ? cell.atDefault.height() : 0;
        }
        const int top = c.cells.front().atDefault.top();
        std::vector<int> before;
        for (int height = defaultSize.height() + 300; height >= top + fixed; --height) {
            SCOPED_TRACE(height);
            std::vector<int> heights;
            int next = top;
            for (int cell = 0; cell < int(c.cells.size()); ++cell) {
                const QRect rect = column.cellRect(cell, QSize(1234, height));
                ASSERT_EQ(rect.top(), next);
                heights.push_back(rect.height());
                next = rect.bottom() + 1;
                if (c.cells[std::size_t(cell)].stretch == 0) {
                    ASSERT_EQ(rect.height(), c.cells[std::size_t(cell)].atDefault.height());
                }
                if (height - top >= floors + fixed) {
                    ASSERT_GE(rect.height(), c.cells[std::size_t(cell)].floor);
                }
            }
            ASSERT_EQ(next, height) << "the column fills the window to the pixel";
            for (std::size_t cell = 0; cell < before.size(); ++cell) {
                ASSERT_LE(heights[cell], before[cell]) << "cell " << cell;
            }
            before = heights;
        }
        // At the default size, every cell where the layout puts it.
        for (int cell = 0; cell < int(c.cells.size()); ++cell) {
            EXPECT_EQ(column.cellRect(cell, defaultSize), c.cells[std::size_t(cell)].atDefault);
        }
    }
}

}  // namespace
}  // namespace vadorim::testing
