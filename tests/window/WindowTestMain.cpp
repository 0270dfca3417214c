// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests need an application object; they run offscreen unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "window/ApplicationSetup.h"

int main(int argc, char **argv)
{
    const auto application = vadorim::startOffscreenApplication(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
