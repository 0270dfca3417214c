// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens on a small screen: made smaller to fit the screen,
// it keeps the head over time at least 180 pixels tall (logical pixels, as
// laid out); the cross-section gives up the height the window lacks.
#include <QScreen>

#include "window/DaysButtons.h"
#include "plot/HydrographView.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using SmallScreenTest = WindowFixture;

TEST_F(SmallScreenTest, TheHeadOverTimeKeepsItsHeightAndTheCrossSectionGivesItUp)
{
    const QScreen *screen = form.screen();
    ASSERT_NE(screen, nullptr);
    SCOPED_TRACE(::testing::Message() << "screen " << screen->size().width() << "x" << screen->size().height()
                                      << " at " << screen->devicePixelRatio());
    // The window was made smaller to fit the screen.
    EXPECT_TRUE(screen->availableGeometry().contains(form.frameGeometry()));
    ASSERT_LT(form.height(), TForm1::kDefaultClientSize.height());

    const QRect chart = control("Chart1")->geometry();
    const QRect head = control("Hydrograph")->geometry();
    const QRect panel = control("EquilibriumBox")->geometry();
    EXPECT_GE(head.height(), 180);
    // What the window lacks in height, the cross-section gives up, save what
    // the head over time could spare above its 180 pixels.
    const int lacking = TForm1::kDefaultClientSize.height() - form.height();
    const int headGave = 232 - head.height();
    EXPECT_EQ(390 - chart.height(), lacking - headGave);
    EXPECT_LE(headGave, lacking / 2);
    // Stacked as at the default size, inside the window: the strip's margins
    // kept, the panel beside the head over time and as tall.
    EXPECT_EQ(head.top() - chart.bottom(), 548 - 534);
    EXPECT_EQ(form.height() - 1 - head.bottom(), 785 - 779);
    EXPECT_EQ(panel.top(), head.top());
    EXPECT_EQ(panel.height(), head.height());
    EXPECT_GT(panel.left(), head.right());
    EXPECT_TRUE(form.rect().contains(panel));

    // The head over time still has a plot to speak of under its title and legend.
    settle();
    auto *view = control<HydrographView>("Hydrograph");
    EXPECT_GE(view->axisRect()->height(), 90);
    // "Últimos ciclos" and "Ver tudo" fit its title row, clear of the legend.
    const QRect buttons = form.daysButtons().geometry();
    EXPECT_TRUE(view->titleRow().contains(buttons));
    EXPECT_FALSE(buttons.intersects(view->legend->outerRect()));
}

}  // namespace
}  // namespace vadorim::testing
