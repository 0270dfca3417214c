// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a display scale of 2, as Qt draws it on a high-density screen:
// offscreen, with every picture at two device pixels per pixel.
#include <gtest/gtest.h>

#include <QApplication>

#include "ApplicationSetup.h"

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    const auto application = vadorim::startOffscreenApplication(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
