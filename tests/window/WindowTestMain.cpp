// The window tests need an application object; they run offscreen unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "ApplicationSetup.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vadorim::keepPixelLayout();
    QApplication application(argc, argv);
    vadorim::installFontStandIns();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
