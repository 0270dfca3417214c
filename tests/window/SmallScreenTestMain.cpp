// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a small screen, as Qt shows it there: offscreen, on a screen
// of VADORIM_SCREEN_WIDTH x VADORIM_SCREEN_HEIGHT device pixels at a display
// scale of VADORIM_SCALE_FACTOR (a laptop's 1366 x 768 at 1, or 1600 x 1000
// at 1.5), set by the build for each program made from this file.
#include <gtest/gtest.h>

#include <QApplication>

#include "ApplicationSetup.h"

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", VADORIM_SCALE_FACTOR);
    const auto application =
        vadorim::startOffscreenApplication(argc, argv, QSize(VADORIM_SCREEN_WIDTH, VADORIM_SCREEN_HEIGHT));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
